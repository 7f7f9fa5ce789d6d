#include "flow/fight_exit.h"

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/settings/settings_file.h"
#include "flow/game_state.h"

void BankUnbankedKills() {
  // Pausing puts the pig to sleep, alive: nothing dies while the fight is paused.
  const Player* pig = eng::First<Player>();
  const bool pigAlive = global.pause || (pig && !pig->dead);
  if (!pigAlive || !GameStateIs(kStateRunning)) return;
  global.totalKills += global.killsSession;
  global.killsSession = 0;
  IniSaveData();
}
