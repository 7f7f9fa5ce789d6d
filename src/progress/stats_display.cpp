/*
 * Fills a side panel with statistics by running the value function of each row in a fixed table
 * and storing the result as text, so shown values change only when the rows are built again. The
 * start scene uses the table of totals, other scenes that of the current run. On creation the tab
 * row is made before the rows, with the CLEAR button where it applies. After its last press that
 * button clears the statistics, has its panel rebuild the rows and destroys itself.
 */
#include "progress/stats_display.h"

#include <cmath>
#include <functional>
#include <vector>

#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"
#include "progress/fight_stats.h"
#include "progress/leaderboards.h"
#include "progress/panel_text.h"
#include "progress/score_menus.h"
#include "progress/stats_manager.h"

namespace {
constexpr double kLabelScale = 0.35, kValueScale = 0.55, kClearScale = 0.4, kHintScale = 0.3;
constexpr double kTouchTop = 50, kDesktopTop = 120, kTabMargin = 92;
constexpr double kIconGap = 24, kHintRight = 20;
constexpr int kPressShake = 10;

struct StatRow {
  // The label is a translation key, looked up when the row is built. A row with `touchToo` false
  // is left out of the run's list on mobile.
  const char* label;
  std::function<std::string()> value;
  bool touchToo = true;
};

// Rounds down, so 12.9 shows as "12".
std::string Number(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }
std::string Run(const char* key) { return Number(RunStatValue(key)); }
// A total that has no value shows as 0.
std::string Total(const char* key) { return Number(TotalStatValue(key).value_or(0)); }

// The table is made once, but its functions read the statistics when called, so each FillRows gets
// the values of that moment.
const std::vector<StatRow>& RunRows() {
  // The fight's kills so far: the run's kill statistic is only filled at game over.
  static const std::vector<StatRow> rows{
      {"stat_fight_time", [] { return PlayTimeFormat(RunStatValue("stat_fight_time")); }},
      {"stat_kills", [] { return Number(global.kills); }},
      {"stat_strikes", [] { return Run("stat_total_strikes"); }},
      {"stat_hits", [] { return Run("stat_total_hits"); }},
      {"stat_best_combo", [] { return Run("stat_top_combo"); }},
      {"stat_weapon_kills", [] { return Run("stat_weapon_kills"); }},
      {"stat_projectile_kills", [] { return Run("stat_projectile_kills"); }},
      {"stat_projectiles_dodged", [] { return Run("stat_projectiles_dodged"); }},
      {"stat_items_caught", [] { return Run("stat_things_grabbed"); }, false},
      {"stat_heads_off", [] { return Run("stat_heads_knocked"); }, false},
  };
  return rows;
}

const std::vector<StatRow>& TotalRows() {
  static const std::vector<StatRow> rows{
      {"stat_fight_time", [] { return PlayTimeFormat(TotalStatValue("stat_fight_time").value_or(0)); }},
      {"stat_total_kills", [] { return Total("stat_total_kills"); }},
      {"stat_deaths", [] { return Total("stat_deaths"); }},
      {"stat_strikes", [] { return Total("stat_total_strikes"); }},
      {"stat_hits", [] { return Total("stat_total_hits"); }},
      {"stat_best_combo", [] { return Total("stat_top_combo"); }},
      {"stat_weapon_kills", [] { return Total("stat_weapon_kills"); }},
      {"stat_projectile_kills", [] { return Total("stat_projectile_kills"); }},
      {"stat_projectiles_dodged", [] { return Total("stat_projectiles_dodged"); }},
      {"stat_items_caught", [] { return Total("stat_things_grabbed"); }},
      {"stat_heads_off", [] { return Total("stat_heads_knocked"); }},
  };
  return rows;
}

// The button has to be among the items before ItemsDone, and `clearOffered` has to be set before
// the panel is laid out, because DrawnAbove depends on it.
void StatsMenuCreate(StatsDisplay& panel) {
  Menu& menu = MenuCreate(MenuKind::StatsMenu, panel.x, panel.y);
  MenuTab& tab = MenuTabAdd(menu, "stats", "statistics");
  tab.active = true;
  tab.activeLock = true;
  tab.marginleft = kTabMargin;
  if (SceneIs(kRoomStart) && Steam()) {
    ClearButton& clear = eng::Create<ClearButton>(menu.x, menu.y);
    clear.menu = menu;
    menu.items.emplace_back(clear);
    panel.clearOffered = true;
  }
  menu.ItemsDone();
  panel.topMenu = menu;
}

// The button knows its menu but not its panel, so the panel is found by comparing menus. A null
// menu matches none, although a panel without a tab row holds null too.
StatsDisplay* PanelOfMenu(const Menu* menu) {
  StatsDisplay* found = nullptr;
  eng::ForEach<StatsDisplay>([&](StatsDisplay& panel) {
    if (!found && menu && panel.topMenu.get() == menu) found = &panel;
  });
  return found;
}
}  // namespace

void StatItem::OnDrawEnd() {
  if (!Shown()) return;
  const double middle = y + height / 2;
  PanelText(x + 10, middle, name, {kLabelScale, eng::HAlign::Left, eng::VAlign::Middle, eng::kWhite, false});
  PanelText(x + width - 10, middle, value, {kValueScale, eng::HAlign::Right, eng::VAlign::Middle, eng::kWhite, false});
}

void StatsDisplay::OnCreate() {
  ScoreDisplay::OnCreate();
  // Set first, because the top padding, the choice of table and the row count limit depend on it.
  main = SceneIs(kRoomStart);
  paddTop = main && Mobile() ? kTouchTop : kDesktopTop;
  itemCount = 10;
  // On mobile the panel has no tab row, and so no CLEAR button either.
  if (!topMenu.get() && !Mobile()) StatsMenuCreate(*this);
  message.clear();
  FillRows();
}

void StatsDisplay::FillRows() {
  // Old rows go first, or a rebuild after CLEAR would append a second set below them.
  ClearRows();
  const bool touch = Mobile();
  const std::vector<StatRow>& rows = main ? TotalRows() : RunRows();
  // The totals keep all their rows on every platform; the run's list drops two of its ten on
  // mobile.
  for (const StatRow& row : rows)
    if (main || row.touchToo || !touch) StatItemCreate(*this, _s(row.label), row.value());
  // The totals' box frames every one of their rows.
  if (main) maxItemCount = static_cast<int>(rows.size());
  Layout();
}

double StatsDisplay::DrawnAbove() const {
  const double tabs = ScoreDisplay::DrawnAbove();
  // Room for the hint is reserved whether or not it is showing, so hovering does not move the
  // panel.
  return clearOffered ? tabs + ClearButton::HintHeight() + ClearButton::kHintAbove : tabs;
}

StatItem& StatItemCreate(StatsDisplay& panel, const std::string& label, const std::string& value) {
  StatItem& item = eng::Create<StatItem>(panel.x, panel.y);
  item.name = UpperCaseAscii(label);
  item.value = value;
  panel.items.emplace_back(item);
  return item;
}

ClearButton::ClearButton() {
  text = "CLEAR";
  mid = "clear";
  scale = fullScale = kClearScale;
  activateOnHover = false;
  // The cast holds because this callback is set on ClearButton objects alone.
  clickCallback = [](MenuItem& item) { static_cast<ClearButton&>(item).Press(); };
}

// Unlike a tab it adds no padding to its width, so TabRowFit can scale all of it.
void ClearButton::Measure() {
  fullText = text;
  const Config* config = ConfigInstance();
  const eng::TextSize size = MeasureOnce(fullText, config ? config->mainFont : 0);
  ww = size.width * scale;
  hh = size.height * scale;
  width = ww;
  height = hh;
}

bool ClearButton::PointerOver(double px, double py) const { return px >= x && px <= x + ww && py >= y && py <= y + hh; }

void ClearButton::OnEndFrame() {
  MenuItem::OnEndFrame();
  // Moving off starts the count again.
  if (!hovered) clicks = kClicks;
}

std::string ClearButton::HintFor(int clicks) {
  return MenuShownText("Click " + std::to_string(clicks) + " TIMES TO CLEAR YOUR STATS#AND ACHIEVEMENTS");
}

// Measured with the full count, so the height does not depend on how many presses are left.
double ClearButton::HintHeight() { return PanelTextSize(HintFor(kClicks), kHintScale).height; }

// Counts down from ten: the first nine presses shake the button and return, the tenth reaches 0
// and clears. If that fails the button stays and needs ten presses again.
void ClearButton::Press() {
  --clicks;
  shake = kPressShake;
  if (clicks > 0) return;
  StatsManager* stats = eng::First<StatsManager>();
  // Without a manager no clearing is attempted, and it is handled like a failed one.
  if (!stats || !ClearSteamStats(*stats, true)) {
    Log("CLEAR: the statistics were not cleared; the count starts again");
    clicks = kClicks;
    return;
  }
  PlaySoundAtGain(sfx::kPop, 0.1);
  // Comes after the clearing, so the new rows show the cleared values, and before Destroy, while
  // the button still has its menu to find the panel by.
  if (StatsDisplay* panel = PanelOfMenu(menu.get())) panel->FillRows();
  Destroy();
}

void ClearButton::OnDrawEnd() {
  if (!visible) return;
  const eng::SpriteId trash = SpriteIfAny("trash_can");
  const double middle = y + hh / 2;
  if (hovered) {
    eng::DrawSetColor(eng::kBlack);
    eng::DrawSetAlpha(0.3);
    eng::DrawRect(x - 4, y - 2, x + ww + 4, y + hh + 2);
    if (trash != eng::kNoSprite) eng::DrawSpriteExt(trash, 0, x - kIconGap, middle, 0.5, 0.5, 0, eng::Color{255, 0, 0}, 1);
    const eng::View& view = eng::SceneView();
    // Aligned to the view's right edge instead of the button, and by its bottom, so the text
    // extends left and upwards from there, clear of the tab row.
    PanelText(view.x + view.w - kHintRight, y - kHintAbove, Hint(),
              {kHintScale, eng::HAlign::Right, eng::VAlign::Bottom, eng::kWhite, true});
  } else if (trash != eng::kNoSprite) {
    eng::DrawSpriteExt(trash, 0, x - kIconGap, middle, 0.5, 0.5, 0, eng::kBlack, 0.5);
  }
  PanelText(x, y, text, {scale, eng::HAlign::Left, eng::VAlign::Top, eng::kWhite, true});
}

StatsDisplay& ShowStatistics() {
  // Closing first keeps to one open panel at a time, as ScorePanelOpen expects.
  ScorePanelsClose();
  return eng::Create<StatsDisplay>(0, 0);
}

// An open statistics panel is replaced by a leaderboard panel, created before ShowLeaderboard is
// called. Without a configuration that panel opens with no board chosen.
bool ToggleMainStats() {
  if (eng::Exists<StatsDisplay>()) {
    eng::ForEach<StatsDisplay>([](StatsDisplay& panel) { panel.Destroy(); });
    eng::Create<ScoreDisplay>(0, 0);
    const Config* config = ConfigInstance();
    if (config) ShowLeaderboard(config->leadTable);
    return false;
  }
  ShowStatistics();
  return true;
}
