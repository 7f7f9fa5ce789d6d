/*
 * Lays out and draws the side panel of a leaderboard and its rows. Layout runs on creation, each
 * frame and after new rows arrive; it works out the container from the view, places the rows and
 * menus by it and tells the toolbar how much room to leave. Rows, spinner and menus are separate
 * instances held by references that can turn null, so they are reached through get(). The panel
 * destroys them when it goes.
 */
#include "progress/score_display.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/helpers/helpers_text.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "core/text/translation.h"
#include "frontend/menu_item.h"
#include "frontend/menus.h"
#include "frontend/interface_props.h"
#include "frontend/widgets.h"
#include "progress/leaderboard_rows.h"
#include "progress/panel_text.h"
#include "progress/score_menus.h"

namespace {
constexpr int kGreetings = 5;
constexpr double kRightGap = 20, kRightOverhang = 10, kRowTextLeft = 65, kRankRight = 55, kScoreRight = 10;
// The tab row stands this far above the panel; under the toolbar means this far below its discs.
constexpr double kTabRowAbove = 60, kToolbarGap = 6;
// A long name shrinks to this scale before it is cut; it ends this far left of the score.
constexpr double kSmallestNameScale = 0.32, kNameGap = 12;
constexpr double kMessageScale = 0.4, kDevScale = 0.5, kGreetScale = 0.4, kUpdateScale = 0.3, kGreetBelow = 20;
constexpr eng::Color kOwnRow{255, 255, 0};

std::string NotReadyMessage() { return "Can't retreive highscores.\ncheck your connection !"; }
}  // namespace

void ScoreItem::OnEndFrame() {
  if (drawIn > 0) --drawIn;
}

void ScoreItem::OnDrawEnd() {
  if (!Shown()) return;
  const double middle = y + height / 2;
  PanelTextStyle style;
  style.v = eng::VAlign::Middle;
  style.colour = me ? kOwnRow : eng::kWhite;
  // One style serves all three texts, so scale and alignment are set anew before the later ones.
  // The rank ends at x + 55 and the name starts at x + 65.
  const FittedText shown = ShownName();
  style.scale = shown.scale;
  PanelText(x + kRowTextLeft, middle, shown.text, style);
  style.h = eng::HAlign::Right;
  style.scale = (scale + 0.1) * BoardRankScale(rank);
  PanelText(x + kRankRight, middle, std::to_string(rank), style);
  style.scale = scale + 0.1;
  PanelText(x + width - kScoreRight, middle, kills, style);
}

FittedText ScoreItem::ShownName() const {
  const Config* config = ConfigInstance();
  const std::string text = me && config && !config->cfgSteamName ? "<me>" : name;
  // Measured once for what it depends on, not every frame.
  const std::string key = text + '\n' + kills + '\n' + std::to_string(width) + '\n' + std::to_string(scale) +
                          '\n' + std::to_string(config ? config->mainFont : 0);
  // A change in one part of the key, such as a longer score that narrows the name's column,
  // measures again; otherwise the stored fit stands.
  if (key != fittedFor_) {
    fittedFor_ = key;
    fitted_ = PanelTextFit(text, scale - 0.05, kSmallestNameScale, NameColumnWidth());
  }
  return fitted_;
}

double ScoreItem::NameColumnWidth() const {
  // The score is measured at the scale it is drawn at. With a width of 300 and a score 50 wide,
  // the name gets 300 - 10 - 50 - 12 - 65 = 163.
  const double scoreLeft = width - kScoreRight - PanelTextSize(kills, scale + 0.1).width;
  return std::max(0.0, scoreLeft - kNameGap - kRowTextLeft);
}

void ScoreDisplay::OnCreate() {
  greet = UpperCaseAscii(_s("info_cta_" + std::to_string(eng::IRandomRange(1, kGreetings))));
  if (!NonSteam() && !Steam()) message = NotReadyMessage();
  // Needed before the first frame, because ShowSpinner reads containerTop.
  Layout();
}

void ScoreDisplay::OnFrame() { Layout(); }

void ScoreDisplay::Layout() {
  const eng::View& view = eng::SceneView();
  std::vector<ScoreItem*> rows;
  for (const eng::Ref<ScoreItem>& ref : items)
    if (ScoreItem* row = ref.get()) rows.push_back(row);
  itemCount = static_cast<int>(rows.size());
  containerTop = view.y + paddTop;
  containerLeft = view.x + view.w - containerWidth - kRightGap;
  containerRight = view.x + view.w + kRightOverhang;
  // The background stops growing at maxItemCount rows. With no rows, top and bottom meet and
  // OnDrawEnd draws no rectangle.
  containerBottom = containerTop + itemHeight * std::min(itemCount, maxItemCount);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i]->x = containerLeft;
    rows[i]->y = containerTop + static_cast<double>(i) * itemHeight;
    rows[i]->width = containerWidth;
    rows[i]->height = itemHeight;
  }
  // Menu paddings count from the view's edge, unlike the scene positions above, so the view's own
  // position is taken off again.
  const double rowLeft = containerLeft + 10 - view.x;
  if (Menu* top = topMenu.get()) {
    top->paddLeft = rowLeft;
    // The row ends 10 px inside the view.
    TabRowFit(*top, view.x + view.w - 10 - (containerLeft + 10));
  }
  if (Menu* bottom = bottomMenu.get()) {
    bottom->paddLeft = rowLeft;
    bottom->paddTop = containerBottom + 10 - view.y;
  }
  ToolbarMakeRoom(ClaimsTopRight() ? containerWidth : 0);
}

bool ScoreDisplay::ClaimsTopRight() const {
  // An empty panel without a tab row covers nothing. Otherwise its top is compared with the
  // toolbar: a paddTop of 100 less 60 for the tabs is 40, which claims the corner when the toolbar
  // reaches 40, as 40 < 46.
  const double above = DrawnAbove();
  if (itemCount == 0 && above == 0) return false;
  return paddTop - above < ToolbarReach() + kToolbarGap;
}

double ScoreDisplay::DrawnAbove() const {
  // A desktop board on Steam gets its tab row with its first rows: count it from the start.
  return topMenu.get() || (Steam() && !Mobile()) ? kTabRowAbove : 0;
}

void ScoreDisplay::ClearRows() {
  for (const eng::Ref<ScoreItem>& ref : items)
    if (ScoreItem* row = ref.get()) row->Destroy();
  // The references are dropped too, so Layout counts none of the old rows.
  items.clear();
}

void ScoreDisplay::ShowSpinner() {
  // The panel holds at most one spinner: a second request replaces the one already turning.
  HideSpinner();
  // Over the middle of the rows, wherever the view stands in a wider scene.
  const eng::View& view = eng::SceneView();
  spinner = eng::Create<LoadingAxe>(view.x + view.w - containerWidth / 2 - 10,
                                    containerTop + 10 + itemHeight * maxItemCount / 2);
}

void ScoreDisplay::HideSpinner() {
  if (LoadingAxe* axe = spinner.get()) axe->Destroy();
  spinner = nullptr;
}

void ScoreDisplay::OnDrawEnd() {
  const eng::View& view = eng::SceneView();
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(bgAlpha);
  if (containerBottom > containerTop) eng::DrawRect(containerLeft, containerTop, containerRight, containerBottom);
  eng::DrawSetAlpha(1);
  if (!message.empty()) {
    PanelText(view.x + view.w - containerWidth / 2 - kRightGap, containerTop + 10 + itemHeight * 10 / 2, message,
              {kMessageScale, eng::HAlign::Center, eng::VAlign::Middle, eng::kWhite, false});
  }
  if (SceneIs(kRoomStart)) DrawStartSceneTexts();
}

std::optional<ScoreDisplay::Greeting> ScoreDisplay::GreetingShown() const {
  const Config* config = ConfigInstance();
  // The cases are tried in order: a greeting by name, a failed login, then the plain line, which
  // mobile does not get. With cfgSteamName off, the first two are passed over.
  if (!config || !config->showGreeting) return std::nullopt;
  // One line: a second would reach up under the main screen's start button.
  if (Release(kReleaseSteam) && config->steam && SteamBridge().IsInitialised() && config->cfgSteamName)
    return Greeting{"HELLO, " + BoardShownName(SteamBridge().PersonaName()) + "! " + greet, true};
  if (config->usesSteam && config->cfgSteamName) return Greeting{"CAN'T LOGIN TO STEAM", false};
  if (!Mobile()) return Greeting{greet, true};
  return std::nullopt;
}

void ScoreDisplay::DrawStartSceneTexts() {
  const Config* config = ConfigInstance();
  if (!config) return;
  const eng::View& view = eng::SceneView();
  const double middle = eng::TheWorld().SceneWidth() / 2;
  if (config->dev || config->record) {
    PanelText(middle, view.y + 64, "DEV FLAGS ARE ON", {kDevScale, eng::HAlign::Center, eng::VAlign::Bottom, eng::kWhite, true});
  }
  if (const std::optional<Greeting> shown = GreetingShown()) {
    PanelText(middle, view.y + view.h - kGreetBelow, shown->text,
              {kGreetScale, eng::HAlign::Center, eng::VAlign::Bottom, eng::kWhite, shown->shadow});
  }
  // Counts draws for the pulse below: the absolute sine repeats after about 157 steps (pi / 0.02),
  // and the floor of 0.1 keeps the text faintly visible at its zeros.
  ++step;
  if (NonSteam()) return;
  eng::DrawSetFont(config->mainFont);
  eng::DrawSetHAlign(eng::HAlign::Right);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(std::max(0.1, std::abs(std::sin(step * 0.02))));
  eng::DrawTextTransformed(view.x + view.w - 96, view.y + view.h - 64, config->lastUpdate, kUpdateScale, kUpdateScale, 0);
  eng::DrawSetAlpha(1);
}

void ScoreDisplay::OnDestroy() {
  // Gives the toolbar its room back, since Layout will no longer do so for this panel.
  ToolbarMakeRoom(0);
  ClearRows();
  HideSpinner();
  if (Menu* top = topMenu.get()) top->Destroy();
  if (Menu* bottom = bottomMenu.get()) bottom->Destroy();
}

void ScorePanelsClose() {
  // Destroying a panel brings its OnDestroy, so its rows, spinner and menus go with it.
  eng::ForEach<ScoreDisplay>([](ScoreDisplay& panel) { panel.Destroy(); });
}

ScoreDisplay* ScorePanelOpen() { return eng::First<ScoreDisplay>(); }
