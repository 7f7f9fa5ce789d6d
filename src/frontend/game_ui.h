#pragma once
// Holds only what the pig needs so far: the fields the pig and the kills write.
#include "engine/game_api.h"

// The fight's HUD.
class GameUI : public eng::Instance {
 public:
  static constexpr int kTimerFlash = 0;  // a hit on the pig flashes the HUD
  double hp = 0, maxHp = 0;
  double wolfScale = 1;  // the wolf-head icon beside the kill count
  void OnDraw() override {}
};
