#pragma once
#include <string>

#include "engine/game_api.h"

// The pig.
class Player : public eng::Instance {
 public:
  bool dead = false;
  int dir = 1;
  bool duck = false;
  double gY = 0;     // ground line it stands on
  double scale = 1;  // drawing scale
  int shake = 0;     // frames of its own shaking left
  std::string skin = "default";
  void OnDraw() override {}
};

void PlayerDies(Player& pig);
