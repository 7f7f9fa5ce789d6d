#pragma once
#include "engine/game_api.h"

// The characters' shadows on the ground of a scene.
class Shadows : public eng::Instance {
 public:
  void OnDraw() override {}
};
