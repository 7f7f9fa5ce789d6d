#include "combat/items/item.h"

#include "combat/pig/poses.h"
#include "combat/pig/player.h"
#include "core/helpers/sprite_lookup.h"

namespace {
constexpr double kHandsForward = 36, kHandsUp = 40;  // px from the pig's origin
}  // namespace

void Item::OnCreate() {
  Attack::OnCreate();
  isProjectile = true;
  idx = strike::kFlyingItem;
}

void Item::HashState(StateHasher& h) const {
  Attack::HashState(h);
  for (bool v : {inHand, ignorable, safe, catchable}) h.Value(v);
  h.Value(owner.handle().slot);
  h.Value(thrower.handle().slot);
}

void ProjectileAxe::OnCreate() {
  Item::OnCreate();
  SetSprite(SpriteIfAny("sprite_axe_new"));
}

void ProjectileAxe::OnFrame() {
  ShedItemFall(*this);
  // An item rising straight up, knocked or let go, can be caught and hurts nobody.
  if (!inHand && direction == 90) catchable = true;
}

void FixProjectilePosition(const Player& pig, Item& item) {
  item.x = pig.x + kHandsForward * pig.dir;
  item.y = pig.y - kHandsUp;
}

void ShedItemFall(Item& item) {
  if (item.grav != 0) item.MotionAdd(270, item.grav);
  if (item.y > eng::TheWorld().SceneHeight() + 64) item.Destroy();
}

void EnemyHead::OnCreate() {
  Item::OnCreate();
  SetSprite(SpriteIfAny("sprite_dead_head"));
}

void EnemyHead::OnFrame() { ShedItemFall(*this); }

void PogoStick::OnCreate() {
  Item::OnCreate();
  idx = strike::kMeleeWeapon;
  throwable = true;
  SetSprite(SpriteIfAny("sprite_pogo"));
}

void PogoStick::OnFrame() { ShedItemFall(*this); }
