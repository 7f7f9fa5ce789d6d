#pragma once
#include "engine/game_api.h"

// The screen RoomStart opens first; each screen writes its own kind back when made.
enum class MenuKind { MainMenu, StartGameMenu };

// Base of every menu screen.
class Menu : public eng::Instance {
 public:
  int gamepadIndex = 0;
  void OnDraw() override {}
};

class MainMenu : public Menu {
 public:
  void OnCreate() override;
};

class StartGameMenu : public Menu {
 public:
  void OnCreate() override;
};

void CreateMenu(MenuKind kind);

// Destroys every menu screen.
void MenuHideAll();
