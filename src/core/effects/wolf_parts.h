#pragma once
#include "engine/game_api.h"

// A flying piece of a wolf or a shield: spins and falls until it drops below the scene. The creator
// picks the picture or frame and usually the speeds, gravity and depth.
class WolfParts : public eng::Instance {
 public:
  double hSpeed = 1, vSpeed = -16, grav = 0.5;  // px per frame; negative vSpeed rises
  double rotSpd = 10;                            // degrees per frame

  void OnCreate() override;
  void OnFrame() override;
};
