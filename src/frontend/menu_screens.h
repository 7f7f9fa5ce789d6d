#pragma once
// Holds only what the menu framework needs so far: the screen kinds, the main screen with its
// fight item alone.
#include "frontend/menus.h"

class MainMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::MainMenu; }
  void OnCreate() override;
  void OnDestroy() override;
};

class StartGameMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::StartGameMenu; }
  void OnCreate() override;
};

class SettingsMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SettingsMenu; }
  void OnCreate() override;
};

// The outfit-files screen; no flow of the game opens it.
class SkinsMenu : public Menu {
 public:
  static constexpr int kTimerItems = 0, kItemsIn = 2;
  MenuKind Kind() const override { return MenuKind::SkinsMenu; }
  void OnCreate() override;
  void OnTimer(int index) override;
};
