/*
 * Adds a kill to the fight's and the session's counts and, separately, to a run statistic chosen
 * by the enemy's ID. AddKill does nothing without a living pig, while EnemyWasKilled does not look
 * at the pig.
 */
#include "combat/pig/kills.h"

#include <map>
#include <string>

#include "combat/pig/player.h"
#include "combat/wolves/enemy.h"
#include "core/globals.h"
#include "core/ids.h"
#include "frontend/game_ui.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kWolfIconPop = 1.3;
}  // namespace

void AddKill() {
  const Player* pig = eng::First<Player>();
  if (!pig || pig->dead) return;
  global.kills += 1;
  global.killsSession += 1;
  eng::ForEach<GameUI>([](GameUI& hud) { hud.wolfScale = kWolfIconPop; });
}

void EnemyWasKilled(const Enemy& enemy) {
  // Built on the first call and kept; a kind absent from it is passed over.
  static const std::map<std::string, std::string, std::less<>> kStatByKind{
      {kKindChainsawWolf, "stat_killed_chainsaw_wolves"},
      {kKindGrannyWolf, "stat_killed_granny_wolves"},
      {kKindRocketRider, "stat_killed_rocket_wolves"},
      {kKindPogoWolf, "stat_killed_pogo_wolves"},
  };
  const auto found = kStatByKind.find(enemy.ID);
  if (found != kStatByKind.end()) RunStatIncrease(found->second);
}
