/*
 * Turns a contact between a pig's strike and a wolf into a blow, then marks the wolf with the
 * strike's code and starts the timer for that mark. A sprite wolf uses the strike up; a rig wolf
 * only adds to its count of hits.
 */
#include "combat/hits/strike_contacts.h"

#include "combat/hits/admission.h"
#include "combat/hits/blow.h"
#include "combat/hits/core_hit.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/player_strike.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"

namespace {
constexpr int kSameCodeGuard = 10;  // frames
}  // namespace

void PlayerStrikeHitsWolf(PlayerStrike& strike, EnemyWolf& wolf) {
  // A BodyCore is an EnemyWolf too, so without this a rig wolf would be struck here as well as by
  // its own rule.
  if (eng::IsA<BodyCore>(wolf)) return;
  if (strike.Destroyed() || wolf.dead || wolf.hookedToPlayer || wolf.lastHitIndex == strike.idx) return;
  EnemyTakesHit(wolf, BlowFrom(strike));
  wolf.lastHitIndex = strike.idx;
  wolf.timer[EnemyWolf::kTimerHitCodeClear] = kSameCodeGuard;
  strike.Destroy();
}

namespace {
void StrikeRigBody(PlayerStrike& strike, BodyCore& body, bool headHit) {
  if (strike.Destroyed() || !EnemyCanBeHitBy(body, strike)) return;
  // A body blow starts from a standstill, dropping any slide left from an earlier knock-back; a
  // head blow keeps it.
  if (!headHit) body.kbSpeed = 0;
  EnemyTakesCoreHit(body, BlowFrom(strike), headHit);
  body.lastHitIndex = strike.idx;
  body.lastHitId = strike.strikeid;
  body.timer[EnemyWolf::kTimerHitCodeClear] = kSameCodeGuard;
  body.kb = true;
  strike.hits += 1;
  if (strike.hits >= strike.maxHits) strike.Destroy();
}
}  // namespace

void PlayerStrikeHitsRigHead(PlayerStrike& strike, BodyHead& head) {
  // Only a rig wolf's head counts; a rig-bodied pig's is skipped.
  if (auto* body = dynamic_cast<BodyCore*>(head.core.get())) StrikeRigBody(strike, *body, true);
}

void PlayerStrikeHitsRigBody(PlayerStrike& strike, BodyCore& body) { StrikeRigBody(strike, body, false); }
