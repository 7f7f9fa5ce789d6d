/*
 * One press of Backspace or Escape becomes one step. Gather takes a snapshot of the scene, popups,
 * menus and pause flag, GoBackDecision maps it to a BackStep without touching the game, and
 * GameGoBack carries it out. The order of the tests is the behaviour: a popup is answered before
 * the menu or the fight behind it.
 */
#include "flow/go_back.h"

#include "ballgame/ball_menus.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "flow/game_state.h"
#include "frontend/menu_screens.h"
#include "frontend/menus.h"
#include "frontend/popups.h"
#include "frontend/pause.h"

BackStep GoBackDecision(const BackSituation& at) {
  if (at.scene == kRoomPopup) return BackStep::Nothing;
  if (at.popupShown) return at.popupIsExit ? BackStep::ExitGame : BackStep::HidePopup;
  if (at.mainMenu) return BackStep::ShowExitPrompt;
  if (at.paused) return BackStep::TogglePause;
  // Paused was answered above, so a state other than running leaves for the start scene.
  if (at.scene == kRoomGame) return at.running ? BackStep::TogglePause : BackStep::ToStart;
  if (at.scene == kRoomVolleyBall) {
    if (at.ballMenu) return BackStep::ToStart;
    // With some other menu open neither test returns, and the step falls through to MenuBack.
    if (!at.anyMenu) return BackStep::TogglePause;
  }
  return BackStep::MenuBack;
}

namespace {
MenuPopup* FirstShownPopup() {
  MenuPopup* shown = nullptr;
  eng::ForEach<MenuPopup>([&](MenuPopup& popup) {
    if (!shown && !popup.hide) shown = &popup;
  });
  return shown;
}

BackSituation Gather() {
  BackSituation at;
  at.scene = SceneName();
  const MenuPopup* shown = FirstShownPopup();
  at.popupShown = shown != nullptr;
  at.popupIsExit = shown && shown->ID == "exit";
  at.ballMenu = eng::Exists<BallModeMenu>();
  at.mainMenu = eng::Exists<MainMenu>();
  at.paused = global.pause;
  at.running = GameStateIs(kStateRunning);
  at.anyMenu = eng::Exists<Menu>();
  return at;
}
}  // namespace

void GameGoBack() {
  switch (GoBackDecision(Gather())) {
    case BackStep::Nothing:
      return;
    case BackStep::TogglePause:
      PauseGame();
      return;
    case BackStep::ToStart:
      eng::GotoScene(kRoomStart);
      return;
    case BackStep::ExitGame:
      // Looked up again by the rule Gather used, so the popup hidden is the one the decision saw.
      if (MenuPopup* popup = FirstShownPopup()) popup->Hide();
      GameExit();
      return;
    case BackStep::HidePopup:
      if (MenuPopup* popup = FirstShownPopup()) popup->Hide();
      return;
    case BackStep::MenuBack:
      MenuGoBack();
      return;
    case BackStep::ShowExitPrompt:
      MenuShowExitPopup();
      return;
  }
}
