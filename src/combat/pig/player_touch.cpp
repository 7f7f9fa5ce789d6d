// What touching the pig does to a flying item and to a wolf's bite.
#include "combat/items/item_kinds.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/hugging_wolf.h"

void Player::TouchFlyingItem(ProjectileAxe& item) {
  if (item.ignorable || duck) return;
  // Only a dangerous item is used up by the pig, and only by hurting it.
  const bool dangerous = !item.safe && !item.catchable && !item.inHand && item.thrower.get() != this;
  if (!dangerous) return;
  PlayerTakesHit(*this, item);
  if (!eng::IsA<ProjectileCustom>(item)) {
    item.Destroy();
    return;
  }
  // The ball bounces off the pig and goes up.
  item.x -= eng::LengthDirX(32, item.direction);
  item.y -= eng::LengthDirY(32, item.direction);
  item.bounced = true;
  item.direction = 90;
  item.speed = 10;
}

void Player::TouchEnemyStrike(EnemyStrike& bite) {
  if (duck && (bite.ignoreDuck || bite.idx == strike::kPogoBox)) return;
  const Enemy* owner = bite.owner.get();
  if (!bite.active || (owner && owner->kb)) return;
  // A hugging wolf clinging to the pig, or thrown, takes the bite in its place.
  if (HuggerTakesBite(bite)) return;
  PlayerTakesHit(*this, bite);
  if (bite.kbPlayer) PlayerJump(*this, bite.kbForce);
  bite.Destroy();
}
