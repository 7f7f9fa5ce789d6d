#pragma once
// Holds only what start-up needs so far.
#include "engine/game_api.h"

// Opens the game's announcements in the Steam overlay (made only while Steam is ready).
class UpdatesButton : public eng::Instance {
 public:
  void OnDraw() override {}
};

class Banner : public eng::Instance {
 public:
  void OnDraw() override {}
};
