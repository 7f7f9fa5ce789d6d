#pragma once
// Holds only what the menus need so far: the bar's hide flag.
#include "engine/game_api.h"

// The achievement bar of the menus; the outfit carousel tells it to hide.
class WidgetAchievementBar : public eng::Instance {
 public:
  bool hide = false;
  void OnDraw() override {}
};

// Outside the fight scene, slides in the achievement bar (one at a time).
void ShowAchievements();
// Every achievement bar hides.
void HideAchievementBars();
