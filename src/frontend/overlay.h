#pragma once
#include "engine/game_api.h"

// The rotate-device cover over a window too tall for its width.
class Overlay : public eng::Instance {
 public:
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDrawScreen() override;
  void OnDraw() override {}
};
