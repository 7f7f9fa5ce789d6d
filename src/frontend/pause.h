#pragma once
#include "frontend/menus.h"

// Toggles the pause of a fight: pausing stops and hides everything but the controllers, the
// camera, the HUD, the statistics objects and the menus.
void PauseGame();

// The pause screen.
class PauseMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::PauseMenu; }
};
