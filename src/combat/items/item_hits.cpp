/*
 * Settles what happens when a flying item meets a wolf, when a swung weapon meets a wolf or a
 * flier, and when a weapon splits. Damage goes through Hurt; the item is stuck, bounced or
 * destroyed after it. Batting a flier rewrites its owner, course and the flags that
 * ProjectileHitsEnemy later reads. Breaking takes two steps: a hit arms timeToBreak, and
 * ProjectileBreak runs once PogoStick::OnEndFrame has counted it down.
 */
#include "combat/items/item_hits.h"

#include <cmath>
#include <string>

#include "combat/hits/admission.h"
#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/hits/weapon_knockback.h"
#include "combat/items/item_kinds.h"
#include "combat/items/item_pictures.h"
#include "combat/items/pogo_stick.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/hugging_wolf.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "engine/math.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr int kBasketHat = 4;
constexpr double kHuggerItemDamage = 8;
constexpr double kBounceSpeed = 10, kBatSpeed = 16;
constexpr double kBehindReach = 96;
constexpr int kWeaponGuard = 10;  // frames a wolf remembers the weapon that hit it
constexpr int kBreakIn = 2;
constexpr double kHeadForward = 78, kHeadUp = 64, kHeadSpeed = 13;
constexpr double kStuckRadius = 30, kStuckTurn = 20, kStuckTurnSpread = 10;

// Without a config this answers false, so the ordinary rules apply.
bool BallGame() {
  const Config* config = ConfigInstance();
  return config && config->game == kGameWolfball;
}

void Hurt(EnemyWolf& wolf, const Item& item) { EnemyTakesHit(wolf, BlowFrom(item)); }

}  // namespace

void ProjectileHitsEnemy(Item& item, EnemyWolf& wolf) {
  // Straight up or down has no sideways part, so dir keeps its last value.
  if (item.direction != 90 && item.direction != 270) item.dir = DirFromAngle(item.direction);
  // Direction 90 is how an item leaves a wolf it bounced off, so it cannot hurt a second wolf
  // while it still rises straight up. The loose head made by ProjectileBreak starts the same way.
  if ((item.safe || item.catchable) && !wolf.dead && item.direction != 90) {
    item.safe = false;
    if (PictureIsOneOf(item.sprite, {"sprite_rig_basket"})) {
      Hurt(wolf, item);
      wolf.hat = kBasketHat;
      RunStatIncrease("stat_baskethat");
      Achieve("a_basket_hat");
      item.Destroy();
    } else if (item.bounce) {
      Hurt(wolf, item);
      // Must come before direction becomes 90, because StickProjectile picks the sign of the turn
      // from it.
      StickProjectile(wolf, item);
      item.bounced = true;
      item.direction = 90;
      item.speed = kBounceSpeed;
      item.catchable = false;
      item.ignorable = true;
    } else {
      Hurt(wolf, item);
      StickProjectile(wolf, item);
      item.Destroy();
    }
    return;
  }
  auto* hugger = dynamic_cast<EnemyWolfRat*>(&wolf);
  // A bounced item is spent for huggers too, until a bat clears its bounced flag.
  if (hugger && (hugger->hookedToPlayer || hugger->thrown) && !item.bounced) {
    // Taken straight from hp, apart from the hit that Hurt then passes on.
    hugger->hp -= kHuggerItemDamage;
    Hurt(wolf, item);
    StickProjectile(wolf, item);
    item.Destroy();
  }
}

void WeaponHitsEnemy(PogoStick& weapon, EnemyWolf& wolf) {
  // A batted-back weapon hits as a flying item, through its own touch only.
  if (weapon.reflected) return;
  // Both marks are written at the first hit, so if swing 3 has struck this wolf, further touches
  // by swing 3 end here.
  if (!weapon.damageEnemy || wolf.lastWeapon.get() == &weapon || wolf.strikeCounter == weapon.strikes) return;
  // A dead wolf gets no marks and costs no use, but is still knocked back.
  if (!wolf.dead) {
    if (weapon.lastOwner.get() == &wolf && wolf.ID == "skaterWolf") Achieve("a_skateboard");
    if (const Player* pig = weapon.OwnerPig(); pig && weapon.x != pig->x) weapon.dir = weapon.x > pig->x ? 1 : -1;
    --weapon.uses;
    wolf.lastWeapon = eng::Ref<eng::Instance>(&weapon);
    wolf.timer[EnemyWolf::kTimerHitIdClear] = kWeaponGuard;
    wolf.timer[EnemyWolf::kTimerHitCodeClear] = kWeaponGuard;
    wolf.strikeCounter = weapon.strikes;
    Hurt(wolf, weapon);
  }
  EnemyKnockback(wolf, weapon);
  ProjectileShouldBreak(weapon);
}

bool WeaponHitsProjectile(PogoStick& weapon, ProjectileAxe& item) {
  if (!weapon.inHand || !weapon.damageEnemy || item.reflected || !item.canBeReflected) return false;
  Player* pig = weapon.OwnerPig();
  if (!pig) return false;
  // A negative product means the item lies against the way the pig faces: with the pig at 300
  // facing 1, an item at 200 gives -100, and at 100 px it is refused unless the pig flips.
  const bool behind = (item.x - pig->x) * pig->dir < 0;
  if (behind && std::abs(item.x - pig->x) > kBehindReach && !pig->flip) return false;
  PowRipple& ripple = eng::Create<PowRipple>(item.x, item.y);
  ripple.scale = 0.1;
  ripple.scaleMax = 0.9;
  eng::Create<Pow>(item.x, item.y);
  if (eng::IsA<EnemyHead>(item)) {
    PlaySoundAtGain(ChoosePunchSound(), 0.2);
  } else {
    PartCircle(global.ps, item.x, item.y, global.sparks, 16);
    PlaySound(sfx::kClang);
  }
  // Batting takes nothing off uses; it arms the break when earlier hits have used them up.
  if (weapon.uses <= 0) ProjectileShouldBreak(weapon);
  RunStatIncrease("stat_deflected");
  item.owner = eng::Ref<eng::Instance>(pig);
  item.thrower = *pig;
  // Safe is what lets ProjectileHitsEnemy accept an item that is not catchable; in the ball game
  // the batted item goes without it.
  item.safe = !BallGame();
  // Clearing this also puts a ProjectileCustom back on its own arc.
  item.bounced = false;
  item.reflected = true;
  item.canBeReflected = false;
  // Together with damageEnemy, this is what ProjectileBomb::TouchItem asks of a throwable item
  // before it sets a bomb off.
  item.passedPlayer = true;
  item.damageEnemy = true;
  item.direction = pig->dir == 1 ? 0 : 180;
  item.dir = pig->dir;
  // The weapon's picture decides, but the batted item gets the bounce: it will spring up off a
  // wolf and not be destroyed there.
  if (PictureIsOneOf(weapon.sprite, {"sprite_pogo", "sprite_chainsaw", "sprite_chainsaw_swingable"})) item.bounce = true;
  item.speed = kBatSpeed;
  return true;
}

// The count of 2 drops to 1 at the end of this frame and to 0 at the end of the next. A further
// hit in between starts it again.
void ProjectileShouldBreak(Item& weapon) { weapon.timeToBreak = kBreakIn; }

bool ProjectileBreak(Item& weapon) {
  // Only the pig that holds this very weapon loses it: a loose weapon batted into a shield
  // breaks nobody's.
  Player* pig = nullptr;
  eng::ForEach<Player>([&](Player& p) {
    if (!pig && p.projectile.get() == &weapon) pig = &p;
  });
  if (!pig) return false;
  weapon.broken = true;
  PlaySound(sfx::kCrack);
  const WeaponPieces pieces = WeaponPiecesFor(weapon.sprite);
  pig->SetPose(pose::kHold);
  pig->hasProjectile = false;
  // No split for this picture: the weapon is left in play, marked broken, and the pig no longer
  // counts as holding one.
  if (pieces.head == eng::kNoSprite) return false;
  // With the pig at (200, 400) and strikeDir 1, the head starts at (278, 336).
  ProjectileAxe& head = eng::Create<ProjectileAxe>(pig->x + kHeadForward * pig->strikeDir, pig->y - kHeadUp);
  head.SetSprite(pieces.head);
  head.frameSpeed = 0;
  head.stuckSprite = ProjectileStuckSprite(weapon.sprite);
  // A head with a stuck picture is used up in the wolf it hits; one without, such as the baton's,
  // bounces off.
  head.bounce = head.stuckSprite == eng::kNoSprite;
  head.direction = 90;
  head.throwable = true;
  head.catchable = true;
  head.speed = kHeadSpeed;
  // The weapon's picture has been read by now; the handle below needs just the pieces already
  // looked up.
  weapon.Destroy();
  pig->projectile.reset();
  if (BallGame()) return true;
  // The handle becomes the pig's new held item, good for one use, so hasProjectile goes back to
  // true.
  ProjectileAxe& handle = eng::Create<ProjectileAxe>(pig->x, pig->y);
  handle.SetSprite(pieces.handle);
  handle.frameSpeed = 0;
  handle.inHand = true;
  handle.owner = eng::Ref<eng::Instance>(pig);
  handle.thrower = *pig;
  handle.speed = 0;
  handle.throwable = true;
  handle.bounce = true;
  handle.uses = 1;
  pig->projectile = eng::Ref<Item>(&handle);
  pig->hasProjectile = true;
  return true;
}

// Writes to the wolf alone and overwrites any earlier stuck picture; the caller decides what
// becomes of the item. Without a living pig nothing sticks.
void StickProjectile(Enemy& wolf, const Item& item) {
  const Player* pig = eng::First<Player>();
  if (item.stuckSprite == eng::kNoSprite || !pig || pig->dead || FamilySafe()) return;
  wolf.stuckRad = kStuckRadius;
  Log("STICK THIS: " + std::to_string(item.stuckSprite));
  wolf.stuckAngle = eng::PointDirection(wolf.x, wolf.y, item.x, item.y);
  wolf.stuckXScale = item.xscale;
  wolf.stuckYScale = item.yscale;
  wolf.stuckProjectile = item.stuckSprite;
  // An item flying at exactly 180 gets -20 plus the random spread, any other direction +20 plus
  // it.
  wolf.stuckAngleFix = (item.direction == 180 ? -kStuckTurn : kStuckTurn) + eng::Random(kStuckTurnSpread);
}
