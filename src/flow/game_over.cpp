#include "flow/game_over.h"

#include <cmath>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "flow/game_state.h"
#include "frontend/game_over_menu.h"
#include "progress/fight_stats.h"

void GameOver() {
  GameStateSet(kStateOver);
  const Player* pig = eng::First<Player>();
  if (pig && pig->dead) {
    RunStatIncrease("stat_deaths");
    global.totalDeaths += 1;
  }
  global.totalKills += std::ceil(global.killsSession);
  global.kills = std::round(global.kills);
  eng::Create<GameOverMenu>(0, 0);
}
