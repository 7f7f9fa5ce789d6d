#include "combat/hits/strike_contacts.h"

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/player_strike.h"
#include "combat/wolves/enemy_wolf.h"

namespace {
constexpr int kSameCodeGuard = 10;  // frames
}  // namespace

void PlayerStrikeHitsWolf(PlayerStrike& strike, EnemyWolf& wolf) {
  if (strike.Destroyed() || wolf.dead || wolf.hookedToPlayer || wolf.lastHitIndex == strike.idx) return;
  EnemyTakesHit(wolf, BlowFrom(strike));
  wolf.lastHitIndex = strike.idx;
  wolf.timer[EnemyWolf::kTimerHitCodeClear] = kSameCodeGuard;
  strike.Destroy();
}
