#pragma once
#include "engine/game_api.h"

// Opens the game's announcements in the Steam overlay (made only while Steam is ready). It stands
// 60 px in from the room's right and bottom edges.
class UpdatesButton : public eng::Instance {
 public:
  static constexpr double kInset = 60;
  double scale = 0.9;

  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
};

// The update-news line of the Steam edition's main screen.
class Banner : public eng::Instance {
 public:
  void OnDraw() override {}
};
