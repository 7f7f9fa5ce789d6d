/*
 * Decides whether a side strike becomes a catch, and what a strike's hitbox does to an item it
 * touches. PlayerCanCatch only looks at the pig and the items around it and changes nothing.
 * PlayerHitsProjectile acts: it tries a bomb kick, a bomb uppercut, a kick of a head or kickable
 * item and last a catch, and the first case that fits wins. After a catch, pig and item refer to
 * each other through projectile, owner and thrower.
 */
#include "combat/pig/catching.h"

#include <cmath>

#include "combat/items/item_kinds.h"
#include "combat/items/item_pictures.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy.h"
#include "core/audio/sound.h"
#include "core/effects/pow.h"
#include "core/helpers/helpers_math.h"
#include "engine/math.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kCatchReach = 96;  // px across, and to a wolf in the way
constexpr double kBombGravity = 0.33, kBombKickSpeed = 16, kBombUpSpeed = 14, kBombKickLift = 10;
constexpr int kStrikesIgnoredAfterKnock = 10;
constexpr double kKickSpeed = 14, kKickKillDamage = 100;
constexpr int kBombFuseWhenCaught = 120;
constexpr double kThrowableDamage = 2, kHeldDamage = 5;

// A parrot's bomb: the only item that explodes.
bool IsBomb(const Item& item) { return item.isExplosive; }

void Smack(eng::Instance& box, double x, double y) {
  PlaySoundAtGain(ChoosePunchSound(), 0.2);
  eng::Create<Pow>(x, y);
  box.Destroy();
}

// Turns a bomb against the wolves: it may now damage them, belongs to nobody, and
// PlayerHitsProjectile refuses it for as long as ignoreFor is not 0.
void SendBomb(Item& bomb, double direction, double speed, int side) {
  bomb.direction = direction;
  bomb.speed = speed;
  bomb.dir = side;
  bomb.grav = kBombGravity;
  bomb.ignoreFor = kStrikesIgnoredAfterKnock;
  bomb.damageEnemy = true;
  bomb.autoRotation = true;
  bomb.owner.reset();
  bomb.lastOwner.reset();
}

void Catch(Player& pig, Item& item) {
  PlaySoundAtGain(ChooseStrikeSound(), 0.4);
  RunStatIncrease("stat_things_grabbed");
  PowRipple& ripple = eng::Create<PowRipple>(item.x, item.y);
  ripple.depth = 5;
  ripple.scale = 0.2;
  ripple.scaleMax = 0.5;
  ripple.scaleInc = 0.03;
  pig.hasProjectile = true;
  pig.projectile = eng::Ref<Item>(&item);
  item.visible = true;
  item.owner = eng::Ref<eng::Instance>(&pig);
  item.thrower = pig;
  item.inHand = true;
  item.catchable = false;
  item.speed = 0;
  // The countdown restarts at 120 frames, whatever was left of it.
  if (IsBomb(item)) item.destroyIn = kBombFuseWhenCaught;
  const bool head = eng::IsA<EnemyHead>(item);
  if (head || PictureIsOneOf(item.sprite, {"sprite_weapon_fish", "sprite_rig_basket", "sprite_weapon_purse",
                                           "sprite_skater_hat"})) {
    item.bounce = true;
  }
  // This list decides use and damage: a picture in it becomes a throwable with 2 damage, the
  // others keep their type and get 5. It is not the list above, so a chainsaw blade is throwable
  // without being made to bounce here.
  if (PictureIsOneOf(item.sprite, {"sprite_weapon_fish", "sprite_rig_basket", "sprite_chainsaw_blade",
                                   "sprite_weapon_purse", "sprite_skater_hat"})) {
    item.type = "throwable";
    item.throwable = true;
    item.dmg = kThrowableDamage;
  } else {
    item.dmg = kHeldDamage;
  }
}

}  // namespace

bool PlayerCanCatch(const Player& pig, int side) {
  const int p = pig.Pose();
  if (pig.midAir || pig.slam || p == pose::kHold || p == pose::kThrow || pig.hasProjectile) return false;
  if (!eng::Exists<ProjectileAxe>()) return false;
  if (!pig.controllable || pig.downPressed) return false;
  if (!pig.dead && eng::At<Enemy>(pig.x + kCatchReach * side, pig.y)) return false;
  bool catchable = false, dangerous = false;
  eng::ForEach<ProjectileAxe>([&](const ProjectileAxe& item) {
    const double dx = item.x - pig.x;
    if (std::abs(dx) >= kCatchReach) return;
    if (item.catchable && !item.safe) {
      // With side -1, an item 40 px to the left gives -40 * -1 = 40 and counts. One exactly at the
      // pig's x gives 0 and counts for neither side.
      if (dx * side > 0) catchable = true;
    } else {
      // Only the distance across is tested, so an uncatchable or safe item less than 96 px away
      // forbids the catch even from behind the pig.
      dangerous = true;
    }
  });
  return catchable && !dangerous;
}

bool PlayerHitsProjectile(Player* pig, PlayerStrike& box, Item& item) {
  if (!pig) pig = eng::First<Player>();
  if (!pig) return false;
  if (item.ignoreFor != 0) return false;
  const bool airKick = StrikeIsAirKick(box.idx);
  const int side = item.x > pig->x ? 1 : -1;
  if (IsBomb(item) && airKick) {
    const double away = eng::PointDirection(pig->x, pig->y, item.x, item.y);
    SendBomb(item, away + kBombKickLift * AngleDirection(away, 90), kBombKickSpeed, side);
    Smack(box, item.x, item.y);
  } else if (IsBomb(item) && box.idx == pose::kUppercut) {
    SendBomb(item, 90, kBombUpSpeed, side);
    Smack(box, item.x, item.y);
  } else if ((eng::IsA<EnemyHead>(item) || item.kickable) && airKick) {
    // The equality grants the achievement on the second kick only, not again on later ones.
    if (++item.kicks == 2) Achieve("a_dorvish");
    // With 0 to the right, 90 up and 180 to the left, both angles point 5 degrees below level.
    item.direction = box.dir == 1 ? 355 : 185;
    item.speed = kKickSpeed;
    if (item.kickkill) item.dmg = kKickKillDamage;
    item.catchable = false;
    item.passedPlayer = true;
    item.safe = true;
    item.bounce = true;
    item.bounced = false;
    Smack(box, box.x, box.y);
  } else if (!item.safe && item.catchable && !item.ignorable && box.canCatch) {
    // Full hands, or an item this pig threw itself, leave the item alone, yet the answer is still
    // true.
    if (pig->hasProjectile || item.thrower.get() == pig) return true;
    Catch(*pig, item);
  }
  return true;
}
