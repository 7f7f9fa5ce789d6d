#pragma once
#include "engine/game_api.h"

// The pirate ship's mast: scenery only.
class ShipPole : public eng::Instance {
 public:
  void OnCreate() override;
};
