#pragma once
#include <string>

#include "engine/game_api.h"

// The splash: game icon, title art, play button and the prompt under it. It moves on to the
// start scene once start-up has finished (by itself after a while, or on a press), and in the
// exit scene ends the game after a short farewell.
class LoadingAxes : public eng::Instance {
 public:
  static constexpr int kTimerShow = 0;
  static constexpr int kShowAfter = 10;

  int step = 0;
  std::string text;     // the prompt, once start-up has finished
  bool draw = false;    // set by the show timer
  double alpha = -0.3;  // opacity of the art
  double logoOffset = -1024, iconOffset = -2048;
  int bonusDuration = 120;  // frames it stays at least before moving on by itself
  bool requireClick = false;  // browser builds never move on by themselves
  int exitTimer = 120;
  bool loadedTriggered = false;
  bool adFired = false;
  int gamepadIndex = 0;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;

 private:
  void LoadedOnce();
  bool PadPressed() const;
  bool KeyPressed() const;
  bool Clicked() const;
};
