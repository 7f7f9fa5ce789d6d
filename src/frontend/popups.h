#pragma once
// Holds only what the menu framework needs so far.
#include "engine/game_api.h"

// A popup panel over the menus (the exit prompt, dialogs).
class MenuPopup : public eng::Instance {
 public:
  bool hidden = false;
  virtual void Hide() { hidden = true; }
  void OnDraw() override {}
};
