/*
 * Copies what a hit needs out of each kind of striker into a Blow; each fuller overload builds on
 * the plainer one, so shared fields are filled in one place.
 */
#include "combat/hits/blow.h"

#include "combat/items/item_kinds.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/wolves/enemy_strike.h"

namespace {
// What every striking kind has: where it is, its code, whether it explodes, its picture.
template <class Hitter>
Blow Common(const Hitter& hitter) {
  Blow blow;
  blow.x = hitter.x;
  blow.y = hitter.y;
  blow.code = hitter.idx;
  blow.explosive = hitter.isExplosive;
  blow.sheet = hitter.sprite;
  blow.frame = static_cast<int>(hitter.frame);
  return blow;
}
}  // namespace

Blow BlowFrom(const Attack& attack) {
  Blow blow = Common(attack);
  blow.dmg = attack.dmg;
  blow.dir = attack.dir;
  blow.severedHead = eng::IsA<EnemyHead>(attack);
  if (const auto* custom = dynamic_cast<const ProjectileCustom*>(&attack)) blow.kickedBy = custom->lastOwner;
  return blow;
}

Blow BlowFrom(const PlayerStrike& strike) {
  // The cast picks the Attack overload; without it this function would call itself without end.
  Blow blow = BlowFrom(static_cast<const Attack&>(strike));
  blow.striker = strike.player;
  return blow;
}

// A bite keeps Blow's defaults: damage 1, direction 1.
Blow BlowFrom(const EnemyStrike& bite) { return Common(bite); }
