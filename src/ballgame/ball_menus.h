#pragma once
#include "frontend/menus.h"

// The settings shown before a match: every shown setting is applied (a stored value that no
// option matches becomes the option shown) and saved.
void BallModeMenuOpen();

// The kinds of the ball game's screens.
class BallModeMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::BallModeMenu; }
};

class PlayerSetupMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::PlayerSetupMenu; }
};
