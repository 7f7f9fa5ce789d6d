#pragma once
#include "frontend/menus.h"

// The game-over screen: the animated score, then one frame in its items (touch buttons on touch
// editions and "zuvo") and the run's statistics.
class GameOverMenu : public Menu {
 public:
  static constexpr int kTimerItems = 0;
  MenuKind Kind() const override { return MenuKind::GameOverMenu; }
  void OnCreate() override;
  void OnTimer(int index) override;
};

// Opens the game-over screen.
void GameOverMenuCreate();
