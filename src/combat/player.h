#pragma once
#include <string>

#include "engine/game_api.h"

// The pig.
class Player : public eng::Instance {
 public:
  bool dead = false;
  int dir = 1;
  std::string skin = "default";
  void OnDraw() override {}
};

void PlayerDies(Player& pig);
