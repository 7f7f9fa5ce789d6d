// Holds only what the end of a fight needs so far: the screen that shows the game-over score.
#pragma once
#include "frontend/menus.h"

// The game-over screen; it creates the animated score.
class GameOverMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::GameOverMenu; }
  void OnCreate() override;
};

// Opens the game-over screen.
void GameOverMenuCreate();
