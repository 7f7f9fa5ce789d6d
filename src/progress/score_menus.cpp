/*
 * Builds the tab row and the filter row of a leaderboard panel and brings them in line with the
 * configuration when asked. The top menu creates the filter row during its own creation and
 * destroys it with itself; the panel is then handed both. Tabs and selector are found again later
 * by their ids, and a row too wide for its panel is shrunk through the scales of its tabs.
 */
#include "progress/score_menus.h"

#include <algorithm>

#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "progress/leaderboards.h"
#include "progress/panel_text.h"
#include "progress/score_display.h"

namespace {
constexpr double kTabScale = 0.45, kMarkerScale = 0.3;

const std::vector<std::string>& FilterWords() {
  static const std::vector<std::string> words{"me", "friends", "top 10"};
  return words;
}

// A mode without a title of its own gets `otherwise` back: a default when the tab is created, the
// tab's present text on an update, which then changes nothing.
std::string BestFightsTitle(const std::string& mode, const std::string& otherwise) {
  if (mode == kModeClassic) return "best fights";
  if (mode == kModeOneHp) return "1hp fights";
  if (mode == kModeHundredWolves) return "vs100 times";
  return otherwise;
}

// Gives the index of the filter's word, so "top 10" is 2, or -1 for a filter that is not in the
// list.
int FilterChoice(const std::string& filter) {
  const std::vector<std::string>& words = FilterWords();
  for (std::size_t i = 0; i < words.size(); ++i)
    if (words[i] == filter) return static_cast<int>(i);
  return -1;
}

eng::FontId MainFont() {
  const Config* config = ConfigInstance();
  return config ? config->mainFont : 0;
}
}  // namespace

MenuTab::MenuTab() {
  scale = fullScale = kTabScale;
  activateOnHover = false;
  deactivateOnLeave = false;
}

void MenuTab::Measure() {
  fullText = LabelWithChoice();
  const eng::TextSize size = MeasureOnce(MenuShownText(fullText), MainFont());
  // Text size follows the scale, while the 10 added to the width below does not; TabRowFit counts
  // that part as fixed. A text 200 wide at scale 0.45 gives ww 90 and width 100.
  ww = size.width * scale;
  hh = (size.height - 5) * scale;
  width = ww + 10;
}

void MenuTab::OnDrawEnd() {
  const Config* config = ConfigInstance();
  if (!visible || (config && config->bannerHeight != 0)) return;
  if (active || hovered) {
    // An active tab keeps the stronger box even while hovered.
    const double alpha = active ? 0.4 : 0.2;
    eng::DrawSetColor(eng::kBlack);
    eng::DrawSetAlpha(alpha);
    eng::DrawRect(x - 10, y, x + ww + 10, y + hh);
    const eng::SpriteId marker = SpriteIfAny("tab_triangle");
    if (marker != eng::kNoSprite)
      eng::DrawSpriteExt(marker, 0, x + ww / 2, y + hh + 1, kMarkerScale, kMarkerScale, 0, eng::kWhite, alpha);
  }
  PanelText(x, y, MenuShownText(fullText), {scale, eng::HAlign::Left, eng::VAlign::Top, eng::kWhite, true});
}

void TabRowFit(Menu& row, double width) {
  constexpr double kItemGap = 15, kSmallest = 0.5;
  const std::vector<MenuItem*> items = row.LiveItems();
  double text = 0, rest = kItemGap * (items.empty() ? 0 : static_cast<double>(items.size()) - 1);
  for (const MenuItem* item : items) {
    rest += item->marginleft;
    const auto* tab = dynamic_cast<const TabRowItem*>(item);
    if (tab && item->scale > 0) {
      // Dividing by the present scale gives the unscaled width, so a row already shrunk is judged
      // by its full size again and can grow back.
      text += item->ww / item->scale * tab->fullScale;
      rest += item->width - item->ww;
    } else {
      rest += item->width;
    }
  }
  // The upper limit keeps tabs from growing past full size; at the lower one the row may still be
  // wider than asked. A row without scalable text skips the division by zero.
  const double fit = text > 0 ? std::clamp((width - rest) / text, kSmallest, 1.0) : 1;
  for (MenuItem* item : items)
    if (const auto* tab = dynamic_cast<const TabRowItem*>(item)) item->scale = tab->fullScale * fit;
}

// The callers here add all their items first and then call ItemsDone once on the screen.
MenuTab& MenuTabAdd(Menu& screen, const std::string& id, const std::string& text) {
  MenuTab& tab = eng::Create<MenuTab>(screen.x, screen.y);
  tab.mid = id;
  tab.text = text;
  tab.menu = screen;
  screen.items.emplace_back(tab);
  return tab;
}

StatsMenu::StatsMenu() {
  focused = false;
  itemAlignment = 0;
  paddTop = 60;
  paddLeft = 0;
}

ScoreBottomMenu::ScoreBottomMenu() {
  focused = false;
  itemAlignment = 0;
}

void ScoreBottomMenu::OnCreate() {
  Menu::OnCreate();
  MenuItem& show = MenuItemAdd(*this, "showstats", "show", kTabScale);
  show.options = FilterWords();
  const Config* config = ConfigInstance();
  // An unknown filter gives -1, which becomes 0: the selector shows "me" while the configuration
  // keeps its value.
  show.actopt = std::max(0, FilterChoice(config ? config->leadFilter : ""));
  show.activateOnHover = false;
  show.deactivateOnLeave = true;
  ItemsDone();
}

ScoreTopMenu::ScoreTopMenu() {
  focused = false;
  itemAlignment = 0;
  paddTop = 50;
}

void ScoreTopMenu::OnCreate() {
  Menu::OnCreate();
  const Config* config = ConfigInstance();
  const std::string mode = config ? config->mode : kModeClassic;
  const std::string table = config ? config->leadTable : "";
  // Any table other than the two with tabs of their own marks this tab active, an empty name
  // included.
  MenuTabAdd(*this, "bestfights", BestFightsTitle(mode, "best fights")).active =
      table != kTotalKillsBoard && table != kComboBoard;
  if (mode != kModeHundredWolves) {
    MenuTabAdd(*this, "totalkills", "total").active = table == kTotalKillsBoard;
    MenuTabAdd(*this, "combo", "combo").active = table == kComboBoard;
  }
  ItemsDone();
  // Must exist by the end of this method, since ScoreMenusCreate reads `bottom` right after
  // creating the top menu.
  bottom = eng::Create<ScoreBottomMenu>(x, y);
}

void ScoreTopMenu::OnDestroy() {
  Menu::OnDestroy();
  if (ScoreBottomMenu* filter = bottom.get()) filter->Destroy();
}

void ScoreMenusCreate(ScoreDisplay& panel) {
  ScoreTopMenu& top = eng::Create<ScoreTopMenu>(panel.x, panel.y);
  panel.topMenu = top;
  panel.bottomMenu = top.bottom.get();
}

void UpdateLeadFilterMenu() {
  const Config* config = ConfigInstance();
  if (!config) return;
  // Goes through the items of all menus and picks by id, so it needs no reference to a panel.
  eng::ForEach<MenuItem>([config](MenuItem& item) {
    if (item.mid != "showstats" || !item.options) return;
    const std::vector<std::string>& choices = *item.options;
    const auto chosen = std::find(choices.begin(), choices.end(), config->leadFilter);
    if (chosen != choices.end()) item.actopt = static_cast<int>(chosen - choices.begin());
  });
}

void UpdateBestFightTitle() {
  const Config* config = ConfigInstance();
  if (!config) return;
  eng::ForEach<MenuTab>([config](MenuTab& tab) {
    if (tab.mid == "bestfights") tab.text = BestFightsTitle(config->mode, tab.text);
  });
}
