#pragma once
// Holds only what the pig needs so far: the panels a revival takes down.
#include "engine/game_api.h"

class StatsDisplay : public eng::Instance {
 public:
  void OnDraw() override {}
};
class WidgetAchievements : public eng::Instance {
 public:
  void OnDraw() override {}
};
