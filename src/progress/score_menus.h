#pragma once
// The small menus around the side panels: the tab row over a leaderboard panel, the filter row
// under it, and the statistics panel's tab row.
#include "frontend/menus.h"

class ScoreDisplay;

// An item of a panel's tab row at the size it has where the row fits its panel.
struct TabRowItem {
  double fullScale = 1;
};

// A tab: its text upper-cased, a dark box and the triangle marker while hovered or active.
class MenuTab : public MenuItem, public TabRowItem {
 public:
  MenuTab();
  void OnDrawEnd() override;

 protected:
  void Measure() override;
};

class StatsMenu : public Menu {
 public:
  StatsMenu();
  MenuKind Kind() const override { return MenuKind::StatsMenu; }
};

class ScoreBottomMenu : public Menu {
 public:
  ScoreBottomMenu();
  MenuKind Kind() const override { return MenuKind::ScoreBottomMenu; }
  void OnCreate() override;
};

class ScoreTopMenu : public Menu {
 public:
  eng::Ref<ScoreBottomMenu> bottom;  // the filter row goes with the tabs

  ScoreTopMenu();
  MenuKind Kind() const override { return MenuKind::ScoreTopMenu; }
  void OnCreate() override;
  void OnDestroy() override;
};

// A tab appended to a screen's items.
MenuTab& MenuTabAdd(Menu& screen, const std::string& id, const std::string& text);
// Draws the items of a tab row evenly smaller (down to half size) where at their full sizes the
// row would be wider than `width`.
void TabRowFit(Menu& row, double width);
// The tab row and the filter row of a panel, kept in its top and bottom menus.
void ScoreMenusCreate(ScoreDisplay& panel);
// Every filter selector shows the configuration's filter (unless it has no such choice).
void UpdateLeadFilterMenu();
// The best-fights tab is named after the configuration's mode.
void UpdateBestFightTitle();
