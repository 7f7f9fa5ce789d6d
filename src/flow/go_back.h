#pragma once
#include <string>

// What Backspace or Escape finds around it, gathered at the moment of the press.
struct BackSituation {
  std::string scene;
  bool popupShown = false;     // a shown (not hidden) popup
  bool popupIsExit = false;    // the first shown popup is the exit prompt
  bool mainMenu = false;       // a main menu exists
  bool paused = false;
  bool running = false;        // the game state is "running"
  bool ballMenu = false;       // the ball game's settings menu exists
  bool anyMenu = false;        // any menu screen exists
};

enum class BackStep {
  Nothing,
  HidePopup,      // hides the first shown popup
  ExitGame,       // hides the exit prompt and ends the game: Escape on it confirms
  ShowExitPrompt,
  TogglePause,
  ToStart,        // the scene RoomStart
  MenuBack,       // the open menu steps back
};

// The first row that matches the situation decides.
BackStep GoBackDecision(const BackSituation& at);
// Backspace and Escape, in every scene.
void GameGoBack();
