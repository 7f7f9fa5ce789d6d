#include "frontend/menus.h"

#include "core/startup/game_control.h"

namespace {
void RememberMenu(MenuKind kind) {
  if (GameControl* control = eng::First<GameControl>()) control->lastMenu = kind;
}
}  // namespace

void MainMenu::OnCreate() { RememberMenu(MenuKind::MainMenu); }
void StartGameMenu::OnCreate() { RememberMenu(MenuKind::StartGameMenu); }

void CreateMenu(MenuKind kind) {
  if (kind == MenuKind::StartGameMenu) {
    eng::Create<StartGameMenu>(0, 0);
  } else {
    eng::Create<MainMenu>(0, 0);
  }
}

void MenuHideAll() {
  eng::ForEach<Menu>([](Menu& menu) { menu.Destroy(); });
}
