#pragma once
// Holds only what the pig needs so far: the grid a revival takes down.
#include "engine/game_api.h"

class WidgetAchievements : public eng::Instance {
 public:
  void OnDraw() override {}
};
