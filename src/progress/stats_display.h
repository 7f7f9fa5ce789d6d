#pragma once
// The statistics panel: the side panel listing the run's values (pause and game over) or the
// lifetime totals (start scene), with a tab row and, on the Steam start scene, the CLEAR button.
#include <string>

#include "frontend/menu_item.h"
#include "progress/score_display.h"
#include "progress/score_menus.h"

// One row: the label at the left, the value at the right.
class StatItem : public ScoreItem {
 public:
  StatItem() { scale = 0.35; }
  void OnDrawEnd() override;
};

class StatsDisplay : public ScoreDisplay {
 public:
  bool main = false;  // the lifetime totals of the start scene, else the run's values
  bool clearOffered = false;  // its tab row was made with the CLEAR button

  void OnCreate() override;
  // The CLEAR hint stands over the tab row.
  double DrawnAbove() const override;
  // Builds the rows again from the values of this moment, in the same panel.
  void FillRows();
};

// Ten clicks while the pointer stays on it clear the Steam statistics and the achievements.
class ClearButton : public MenuItem, public TabRowItem {
 public:
  static constexpr int kClicks = 10;
  int clicks = kClicks;

  ClearButton();
  void OnEndFrame() override;
  void OnDrawEnd() override;
  bool PointerOver(double px, double py) const override;
  // The hint shown while hovered, and its height; it stands just above the button.
  std::string Hint() const { return HintFor(clicks); }
  static std::string HintFor(int clicks);
  static double HintHeight();
  static constexpr double kHintAbove = 4;

 protected:
  void Measure() override;

 private:
  void Press();
};

// A row with the label upper-cased, appended to the panel's rows.
StatItem& StatItemCreate(StatsDisplay& panel, const std::string& label, const std::string& value);
// Closes every panel and opens a statistics panel (the totals in the start scene).
StatsDisplay& ShowStatistics();
// Between the totals and the leaderboard of the start scene; true when the totals opened.
bool ToggleMainStats();
