#pragma once
#include <string>

#include "frontend/menus.h"

// The match settings before a ball match: start, the player setup and the six settings rows.
// Opening it applies what its rows show (a stored value no option matches becomes the option
// shown) and saves it.
class BallModeMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::BallModeMenu; }
  void OnCreate() override;
  void OnDestroy() override;
};

// Each player's control scheme and outfit; back returns to the match settings.
class PlayerSetupMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::PlayerSetupMenu; }
  void OnCreate() override;
  void OnDestroy() override;
};

// Opens the match settings.
void BallModeMenuOpen();
// Fills a control row with the schemes this edition offers and chooses the slot's own,
// giving it to the slot's pig again.
void MenuCreateControlOptions(MenuItem& row, int slot);
// The scheme a control row's label names; 0 for a text no scheme has.
int ControlSchemeOfLabel(const std::string& label);
