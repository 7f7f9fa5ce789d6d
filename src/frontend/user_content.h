#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// The player's own backgrounds and outfits live under "content\local\".
class UserContent : public eng::Instance {
 public:
  void OnCreate() override;
  void OnDraw() override {}
};
