/*
 * Keeps the state word on the GameControl instance; without one, setting it has no effect and
 * every test is false.
 */
#include "flow/game_state.h"

#include "core/startup/game_control.h"

void GameStateSet(const std::string& state) {
  if (GameControl* control = eng::First<GameControl>()) control->state = state;
}

bool GameStateIs(const std::string& state) {
  const GameControl* control = eng::First<GameControl>();
  return control && control->state == state;
}
