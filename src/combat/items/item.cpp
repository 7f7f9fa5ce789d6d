/*
 * Moves, shows and lets go of the things that fly in a fight. Each frame an item is either held,
 * and then left alone, or moved on by one of three kinds of flight chosen from its direction and
 * gravity. The flights also keep the catchable and ignorable flags, which decide the marker drawn
 * under it. Contacts with wolves go on to the item hit rules, and a platform can turn a flight
 * straight up.
 */
#include "combat/items/item.h"

#include <cmath>

#include "combat/hits/admission.h"
#include "combat/items/item_hits.h"
#include "combat/items/item_pictures.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "engine/draw.h"
#include "flow/platform.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kPastPigToCatch = 8, kPastPigToIgnore = 96, kMarkerReach = 164;
constexpr double kStraightUpSlowing = 0.5;  // px per frame, every frame
constexpr double kGroundBounceKeep = 0.9;
constexpr double kBelowScene = 64;
constexpr double kShieldTopSpeed = 1, kBehindSceneryDepth = 101;
constexpr double kMarkerAlpha = 0.7;
constexpr double kDropSpeed = 10;
constexpr int kStanceAfterDrop = 5;

// How far the item is past the pig along its flight; negative before it.
double PastPig(const Item& item, const Player& pig) { return (item.x - pig.x) * item.dir; }

// Decides each frame whether the item can be caught or is done with. It becomes catchable once it
// is more than 8 px past the pig: flying left at x 300 with the pig at 310, it is (300 - 310) * -1
// = 10 past. From the next frame on the other branch runs, and beyond 96 px the item is ignorable.
void FlySideways(ProjectileAxe& item, const Player* pig) {
  item.dir = item.direction == 0 ? 1 : -1;
  item.xscale = item.dir;
  item.angle -= (item.speed + 4) * item.dir;
  if (pig) {
    item.ignorable = item.thrower.get() == pig;
    const Player* thrower = item.thrower.get();
    const bool mayCatch = PastPig(item, *pig) > kPastPigToCatch && !item.ignorable && thrower != pig;
    if (!item.catchable && mayCatch && !item.safe) {
      item.catchable = true;
      // `catchable` closes this branch after one frame, and `dodged` keeps the same item from
      // being counted again should it open later.
      if (item.enemyThrow && !item.reflected && !item.dodged) {
        item.dodged = true;
        RunStatIncrease("stat_projectiles_dodged");
      }
    } else {
      item.ignorable = PastPig(item, *pig) > kPastPigToIgnore;
    }
  }
  item.indAngle += item.indRotSpeed;
}

void FlyStraightUp(ProjectileAxe& item) {
  const Config* config = ConfigInstance();
  // The speed is under 1 either way only around the top of the rise, so the item slips behind the
  // scenery there, once, before it comes down.
  if (item.depthSwitch && std::abs(item.speed) < kShieldTopSpeed && config && config->level == kLevelCity) {
    Achieve("a_shield_knock");
    item.depth = kBehindSceneryDepth;
    item.depthSwitch = false;
  }
  item.angle += item.rotSpeed;
  // From a speed of 10 it stands still after 20 frames; the speed then goes negative, which along
  // direction 90 brings it back down.
  item.speed -= kStraightUpSlowing;
  item.catchable = true;
  item.indAngle -= item.indRotSpeed;
}

void FlyFree(ProjectileAxe& item) {
  item.angle += item.autoRotation ? -item.dir * (item.speed + 4) : item.rotSpeed;
  if (item.grav == 0) return;
  item.MotionAdd(270, item.grav);
  const double line = global.ground + item.groundOff;
  if (!item.bounceOffGround || item.y <= line) return;
  item.y = line;
  // Mirrors the flight at the ground: 300 degrees, down and to the right, becomes 60, up and to
  // the right.
  item.direction = std::fmod(360 - item.direction, 360);
  item.speed *= kGroundBounceKeep;
  // Equality starts the countdown just once; later bounces count on past the maximum and do not
  // restart it.
  if (++item.bounces == item.maxBounces) item.destroyIn = item.bounceDestroyDelay;
}

bool OutOfBounds(const Item& item) {
  const eng::View& view = eng::SceneView();
  const bool beside = item.x < view.x - item.boundMargin || item.x > view.x + view.w + item.boundMargin;
  // The top is no limit, so an item sent straight up can come back; the bottom removes even one
  // with destroyAtBounds off.
  return (item.destroyAtBounds && beside) || item.y > eng::TheWorld().SceneHeight() + kBelowScene;
}

}  // namespace

void Item::OnCreate() {
  Attack::OnCreate();
  idx = 0;
  dmg = 2;
  isProjectile = true;
  vdir = 1;
  frameSpeed = 0;
  const Camera* camera = eng::First<Camera>();
  dropDepth = depth + (camera ? camera->itemDropDepthFix : -1);
  depth = dropDepth;
}

Player* Item::OwnerPig() const {
  eng::Instance* holder = owner.get();
  return holder && eng::IsA<Player>(*holder) ? static_cast<Player*>(holder) : nullptr;
}

void Item::HashState(StateHasher& h) const {
  Attack::HashState(h);
  h.Text(ID);
  h.Text(type);
  for (bool v : {inHand, ignorable, forceIgnore, safe, catchable, damageEnemy, reflected, canBeReflected, bounce,
                 passedPlayer, dodged, enemyThrow, bounceOffGround, bounceOffWalls, destroyAtPlatform, destroyAtBounds,
                 autoRotation, tooFar, kickable, kickkill, dropped, destroyed, throwDestroy, depthSwitch}) {
    h.Value(v);
  }
  for (int v : {maxBounces, bounces, destroyIn, ignoreFor, delayIgnorable, kicks, uses, strikes, timeToBreak}) {
    h.Value(v);
  }
  for (double v : {grav, groundOff, rotSpeed, indAngle, indRotSpeed, dropDepth}) h.Value(v);
  h.Value(stuckSprite);
  for (const auto& ref : {owner.handle(), lastOwner.handle(), thrower.handle()}) h.Value(ref.slot);
}

void ProjectileAxe::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&ProjectileAxe::TouchEnemy>();
  collide.With<&ProjectileAxe::TouchHead>();
  collide.With<&ProjectileAxe::TouchPlatform>();
}

void ProjectileAxe::OnCreate() {
  Item::OnCreate();
  SetSprite(SpriteIfAny("sprite_axe_new"));
  frameSpeed = 0;
  direction = 180;
  speed = 6;
  throwable = true;
  idx = strike::kFlyingItem;
  canBeReflected = true;
  rotSpeed = 8;
  indRotSpeed = 1;
  // The stuck picture is looked up later, when the maker has had time to put another sprite on the
  // item; one set before then is kept.
  timer[kTimerStuckPicture] = 2;
}

void ProjectileAxe::OnTimer(int index) {
  if (index == kTimerStuckPicture && stuckSprite == eng::kNoSprite) stuckSprite = ProjectileStuckSprite(sprite);
}

void ProjectileAxe::OnFrame() {
  if (destroyIn > 0 && --destroyIn == 0) {
    Destroy();
    return;
  }
  if (ignoreFor > 0) --ignoreFor;
  if (inHand) {
    // Let go once its holder holds something else; a holder that is gone is handled by its
    // own absence: the item falls free below.
    const eng::Instance* holder = owner.get();
    const Player* pig = OwnerPig();
    if (holder && pig && pig->projectile.get() == this) return;
    if (holder && !pig) return;  // a parrot carries its bomb
    inHand = false;
    owner.reset();
    // Only an item whose holder is gone gets a new flight; one let go by a living pig keeps the
    // direction and speed it has. Either way it starts moving on the next frame.
    if (!holder) {
      direction = 90;
      speed = 3;
      catchable = true;
    }
    return;
  }
  const Player* pig = eng::Nearest<Player>(x, y);
  if (delayIgnorable > 0 && --delayIgnorable == 0) ignorable = false;
  // Exact angles pick the flight; gravity or a slanted direction means free flight.
  if ((direction == 0 || direction == 180) && grav == 0) {
    FlySideways(*this, pig);
  } else if (direction == 90 && grav == 0) {
    FlyStraightUp(*this);
  } else {
    FlyFree(*this);
  }
  // Comes after the flight, because FlySideways rewrites `ignorable`.
  if (forceIgnore) ignorable = true;
  if (pig) tooFar = std::abs(x - pig->x) > kMarkerReach;
  // ignoreFor was counted down above, so with the default of 5 the first four frames skip this
  // test.
  if (ignoreFor == 0 && OutOfBounds(*this)) Destroy();
}

void ProjectileAxe::TouchEnemy(Enemy& wolf) {
  if (Destroyed() || inHand) return;
  auto* sprite = dynamic_cast<EnemyWolf*>(&wolf);
  if (sprite && EnemyCanBeHitBy(wolf, *this)) ProjectileHitsEnemy(*this, *sprite);
}

void ProjectileAxe::TouchHead(BodyHead& head) {
  // A jointed wolf is hit through its head as through its body; a jointed pig's head is no target.
  if (auto* wolf = dynamic_cast<Enemy*>(head.core.get())) TouchEnemy(*wolf);
}

void ProjectileAxe::TouchPlatform(Platform& /*deck*/) {
  if (Destroyed() || inHand) return;
  // An item already going straight up or down passes. This also keeps one just turned upward from
  // being turned again while it still touches the platform.
  if (!bounceOffWalls || direction == 90 || direction == 270) return;
  depth = dropDepth;
  direction = 90;
  xscale = yscale = 1.1;
  ShowPow(x, y, depth);
  PlaySoundAtGain(sfx::kPunch1, 0.1);
  if (destroyAtPlatform && ignoreFor == 0) Destroy();
}

void ProjectileAxe::DrawMarkerAndSelf() const {
  if (!ignorable && !inHand) {
    // It stays -1, and no marker is drawn, when the item is safe but not catchable, or catchable
    // but out of reach.
    int marker = -1;
    if (catchable && !tooFar) marker = 1;
    else if (!safe && !catchable) marker = 0;
    if (marker >= 0) {
      eng::DrawSpriteExt(SpriteIfAny("sprite_axe_indicators"), marker, x, y, 1, 1, indAngle, eng::kWhite,
                         kMarkerAlpha);
    }
  }
  eng::DrawSpriteExt(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle, blend, 1);
}

void ProjectileAxe::OnDraw() {
  if (visible) DrawMarkerAndSelf();
}

std::optional<ShadowSpot> ProjectileAxe::Shadow() const {
  if (!visible) return std::nullopt;
  return ShadowSpot{x, global.ground, 0.3, ShadowGroup::Item};
}

ProjectileAxe& SpawnProjectile(double x, double y, const std::string& id, double direction, double speed) {
  ProjectileAxe& item = eng::Create<ProjectileAxe>(x, y);
  item.ID = id;
  item.catchable = true;
  item.direction = direction;
  item.speed = speed;
  return item;
}

bool DropProjectile(Player& pig, bool makeCatchable) {
  if (!pig.hasProjectile) return false;
  if (Item* item = pig.projectile.get()) {
    item->catchable = item->safe = makeCatchable;
    // FlyStraightUp can make the item catchable again on the next frame, so forceIgnore is what
    // keeps an unwanted one ignorable from then on.
    item->ignorable = item->forceIgnore = !makeCatchable;
    item->direction = 90;
    item->angle = 90;
    item->speed = kDropSpeed;
    item->bounced = true;
    item->inHand = false;
    item->stuckSprite = ProjectileStuckSprite(item->sprite);
  }
  pig.stanceReset = kStanceAfterDrop;
  pig.timer[Player::kTimerStanceReset] = kStanceAfterDrop;
  // Cleared even when the reference was already empty, so hasProjectile does not outlive the item.
  pig.hasProjectile = false;
  pig.projectile.reset();
  return false;
}

void ShowPow(double x, double y, double callerDepth) { eng::Create<Pow>(x, y).depth = callerDepth - 1; }
