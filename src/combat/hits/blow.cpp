#include "combat/hits/blow.h"

#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/wolves/enemy_strike.h"

Blow BlowFrom(const Attack& attack) {
  Blow blow;
  blow.x = attack.x;
  blow.y = attack.y;
  blow.code = attack.idx;
  blow.dmg = attack.dmg;
  blow.explosive = attack.isExplosive;
  blow.sheet = attack.sprite;
  blow.severedHead = eng::IsA<EnemyHead>(attack);
  return blow;
}

Blow BlowFrom(const PlayerStrike& strike) {
  Blow blow = BlowFrom(static_cast<const Attack&>(strike));
  blow.striker = strike.player;
  return blow;
}

Blow BlowFrom(const EnemyStrike& bite) {
  Blow blow;
  blow.x = bite.x;
  blow.y = bite.y;
  blow.code = bite.idx;
  blow.explosive = bite.isExplosive;
  blow.sheet = bite.sprite;
  return blow;
}
