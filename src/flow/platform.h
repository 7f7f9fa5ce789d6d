#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// The pirate ship's raised deck: a box from its place, drawn half transparent.
class Platform : public eng::Instance {
 public:
  double width = 320, height = 264, paddingRight = 64;
  double left = 0, right = 0, center = 0, top = 0, bottom = 0;
  void OnCreate() override;
  void OnBeginFrame() override;
};
