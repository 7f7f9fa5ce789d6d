#pragma once
// Holds only what the menu framework needs so far: the kinds of the statistics and leaderboard
// screens.
#include "frontend/menus.h"

class StatsMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::StatsMenu; }
};

class ScoreTopMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::ScoreTopMenu; }
};

class ScoreBottomMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::ScoreBottomMenu; }
};
