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
};

class SkinsMenu : public Menu {
 public:
  MenuKind Kind() const override { return MenuKind::SkinsMenu; }
};
