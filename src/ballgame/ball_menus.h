#pragma once
// Holds only what the menu framework needs so far: the kinds of the ball game's screens.
#include "frontend/menus.h"

class BallModeMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::BallModeMenu; }
};

class PlayerSetupMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::PlayerSetupMenu; }
};
