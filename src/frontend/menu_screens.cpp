#include "frontend/menu_screens.h"

#include "ballgame/ball_menus.h"
#include "core/startup/game_control.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_select.h"
#include "frontend/pause.h"
#include "frontend/skin_select.h"
#include "progress/score_menus.h"

namespace {
void RememberMenu(MenuKind kind) {
  if (GameControl* control = eng::First<GameControl>()) control->lastMenu = kind;
}
}  // namespace

void MainMenu::OnCreate() {
  RememberMenu(MenuKind::MainMenu);
  MenuItemAdd(*this, "start", "Fight", 1).active = true;
  ItemsDone();
  eng::Create<SkinSelect>(0, 0);
}

// The outfit carousel lives as long as the main screen.
void MainMenu::OnDestroy() {
  Menu::OnDestroy();
  eng::ForEach<SkinSelect>([](SkinSelect& carousel) { carousel.Destroy(); });
}

void StartGameMenu::OnCreate() { RememberMenu(MenuKind::StartGameMenu); }

Menu& MenuCreate(MenuKind kind, double x, double y) {
  switch (kind) {
    case MenuKind::MainMenu:
      return eng::Create<MainMenu>(x, y);
    case MenuKind::StartGameMenu:
      return eng::Create<StartGameMenu>(x, y);
    case MenuKind::SettingsMenu:
      return eng::Create<SettingsMenu>(x, y);
    case MenuKind::SkinsMenu:
      return eng::Create<SkinsMenu>(x, y);
    case MenuKind::PauseMenu:
      return eng::Create<PauseMenu>(x, y);
    case MenuKind::GameOverMenu:
      return eng::Create<GameOverMenu>(x, y);
    case MenuKind::GameSelect:
      return eng::Create<GameSelect>(x, y);
    case MenuKind::StatsMenu:
      return eng::Create<StatsMenu>(x, y);
    case MenuKind::ScoreTopMenu:
      return eng::Create<ScoreTopMenu>(x, y);
    case MenuKind::ScoreBottomMenu:
      return eng::Create<ScoreBottomMenu>(x, y);
    case MenuKind::BallModeMenu:
      return eng::Create<BallModeMenu>(x, y);
    case MenuKind::PlayerSetupMenu:
      return eng::Create<PlayerSetupMenu>(x, y);
  }
  return eng::Create<MainMenu>(x, y);
}
