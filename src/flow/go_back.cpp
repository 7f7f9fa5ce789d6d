#include "flow/go_back.h"

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "flow/game_state.h"
#include "frontend/menus.h"
#include "frontend/pause.h"

BackStep GoBackDecision(const BackSituation& at) {
  if (at.scene == kRoomPopup) return BackStep::Nothing;
  if (at.popupShown) return at.popupIsExit ? BackStep::ExitGame : BackStep::HidePopup;
  if (at.mainMenu) return BackStep::ShowExitPrompt;
  if (at.paused) return BackStep::TogglePause;
  if (at.scene == kRoomGame) return at.running ? BackStep::TogglePause : BackStep::ToStart;
  if (at.scene == kRoomVolleyBall) {
    if (at.ballMenu) return BackStep::ToStart;
    if (!at.anyMenu) return BackStep::TogglePause;
  }
  return BackStep::MenuBack;
}

namespace {
// The popups, the exit prompt, the ball game's settings menu and the menus' own step back come
// with the menu screens; until then no popup is ever shown and no menu steps back.
BackSituation Gather() {
  BackSituation at;
  at.scene = SceneName();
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
      GameExit();
      return;
    case BackStep::HidePopup:
    case BackStep::ShowExitPrompt:
    case BackStep::MenuBack:
      Log("GameGoBack: no menu step yet");
      return;
  }
}
