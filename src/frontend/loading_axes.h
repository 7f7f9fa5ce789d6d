#pragma once
#include "engine/game_api.h"

// The loading screen of the splash (and the farewell screen of the exit scene).
class LoadingAxes : public eng::Instance {
 public:
  static constexpr int kWaitFrames = 120;
  bool endsGame = false;  // the farewell screen ends the game instead of moving on
  int age = 0;
  int gamepadIndex = 0;
  double spin = 0;  // the axe's turn, in degrees

  void OnFrame() override;
  void OnDraw() override;

 private:
  bool AnyInput() const;
};
