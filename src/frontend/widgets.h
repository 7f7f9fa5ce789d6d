#pragma once
// Small stand-alone buttons and decorations of the menu scenes.
#include <string>

#include "engine/game_api.h"

// Opens one of the maker's pages, chosen by its picture one frame after creation.
class SocialButton : public eng::Instance {
 public:
  static constexpr int kTimerPage = 0;
  std::string url;
  double minAlpha = 0.7;
  bool hover = false;
  int delay = 30;  // frames before it shows
  double scale = 1.2;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override;
};

// A picture button: "continue" goes to the start scene, a pause button pauses, and frames 2 and
// 3 of the UI sheet end the game and go to the start scene.
class Button : public eng::Instance {
 public:
  std::string ID = "none";
  eng::SpriteId icon = eng::kNoSprite;
  bool active = true;
  bool isPauseButton = false;

  void OnCreate() override { frameSpeed = 0; }
  void OnFrame() override;
  void OnDraw() override;
};

// The score-sharing balloon: drifts up and right, bobs, and bursts when pressed.
class TwitterBloon : public eng::Instance {
 public:
  int step = 0;
  double movex = 120, movey = 140;  // what is left of its drift
  double basex = 0, basey = 0;

  void OnCreate() override;
  void OnFrame() override;
};

// The spinning axe while a leaderboard downloads.
class LoadingAxe : public eng::Instance {
 public:
  int step = 0;
  void OnCreate() override;
  void OnFrame() override;
};

// The developer pose sheet of RoomConfig: one pig per frame of its picture, in a grid.
class PlayerConfig : public eng::Instance {
 public:
  static constexpr double kCell = 184;
  void OnCreate() override;
  void OnDraw() override {}
};

// The hook through which the balloon shares a score; sharing is not offered, so it does nothing.
void ShareScoreFromGame(double kills, double best);
