#pragma once
#include <string>

#include "engine/game_api.h"

class MenuItem;

// The best score with a star under the start-game screen's level picker. It follows the
// picker's choice, the mode and the level, and hides while the chosen level is locked, in the
// ball game and while there is no best.
class ScoreLabel : public eng::Instance {
 public:
  static constexpr int kDrawIn = 5;

  double scoreValue = 0;  // the best shown; 0 hides the label
  std::string bestScore;  // its text
  eng::Ref<MenuItem> parent;
  int lastOption = -1;
  std::string lastMode, lastLevel;
  int drawIn = kDrawIn;

  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
};
