#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// The level's near layer below the fighters' feet, drawn from the camera's scenery fields.
class Foreground : public eng::Instance {
 public:
  void OnCreate() override;
  void OnDraw() override;
};
