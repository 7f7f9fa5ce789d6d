#pragma once
// Holds only what start-up needs so far.
#include "core/effects/shadow_caster.h"
#include "engine/game_api.h"

// The level props the camera places at the start of a fight. Their behaviour (skewering,
// catching wolves) comes with the hazards; here they stand and draw.

// The forest's overhanging branch, in front of everything.
class Branch : public eng::Instance {
 public:
  bool active = true, hooked = false, broken = false, forceDraw = false;
  int delay = 60;
  double fallSpeed = 2;
  void OnCreate() override;
};

// A street lamp of the city; the right-hand one faces left.
class LampPost : public eng::Instance, public ShadowCaster {
 public:
  int dir = 1;
  double hookLen = 330, hookDir = 80;
  void OnCreate() override;
  // Full size, a little in front of its foot, whatever happens around it.
  std::optional<ShadowSpot> Shadow() const override {
    return ShadowSpot{x + dir * 4, y + 10, 1, ShadowGroup::Vehicle};
  }
};

// The pirate ship's mast: scenery only.
class ShipPole : public eng::Instance {
 public:
  void OnCreate() override;
};
