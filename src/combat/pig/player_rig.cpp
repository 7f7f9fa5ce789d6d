/*
 * A Player built from a rig, with its own setup, weapon hitboxes, shadow and hash. It runs
 * Player's code first and then adds to or overrides the result. Its weapon hitboxes arrive through
 * the same touch handler as enemy strikes, so each carries its swinger to keep a rig from being
 * hit by its own weapon.
 */
#include "combat/pig/player_rig.h"

#include "combat/rig/acts.h"
#include "combat/wolves/enemy.h"
#include "combat/wolves/enemy_setup.h"
#include "combat/wolves/enemy_strike.h"
#include "core/debug/debug_log.h"
#include "core/effects/shadows.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"

namespace {
constexpr double kGroundBelowLine = 24;
constexpr double kShadowScale = 0.9;
}  // namespace

void PlayerRig::DeclareCollisions(eng::CollisionTable& collide) {
  Player::DeclareCollisions(collide);
  collide.With<&PlayerRig::TouchEnemyStrike>();
}

void PlayerRig::OnCreate() {
  // Must come first: it sets the facing, ground line, frame speed and hit points that the lines
  // below replace, such as dir from -1 to 1.
  Player::OnCreate();
  act = act::kIdle;
  hp = 100;
  dead = false;
  beheaded = false;
  SetSprite(SpriteIfAny("rig_core"));
  frameSpeed = 0.1;
  lean = 20;
  dir = 1;
  hSpeed = 4;
  moveSpeed = 8;
  vSpeed = 0;
  gY = global.groundPos + kGroundBelowLine;
  BuildRig();
}

void PlayerRig::Dress() { RigPigSetup(*this); }

WeaponHitbox& PlayerRig::MakeWeaponHitbox(double hx, double hy) {
  WeaponHitboxPlayer& box = eng::Create<WeaponHitboxPlayer>(hx, hy);
  box.swinger = *this;
  return box;
}

void PlayerRig::TouchEnemyStrike(EnemyStrike& bite) {
  // Null for an enemy's strike, which then has no swinger and passes on to Player's handling, as
  // does another rig's weapon.
  const auto* swing = dynamic_cast<const WeaponHitboxPlayer*>(&bite);
  const Player* swinger = swing ? swing->swinger.get() : nullptr;
  const Enemy* owner = bite.owner.get();
  Log("HIT BY STRIKE : " + std::to_string(bite.idx) + " active: " + std::to_string(bite.active) +
      " owner: " + std::to_string(swinger ? swinger->Id() : owner ? owner->Id() : -1));
  if (swinger == this) return;
  Player::TouchEnemyStrike(bite);
}

std::optional<ShadowSpot> PlayerRig::Shadow() const {
  const auto s = SizedShadowScale(gY - y, size * kShadowScale);
  if (!s) return std::nullopt;
  return ShadowSpot{x, global.ground + 4, *s};
}

void PlayerRig::HashState(StateHasher& h) const {
  // The base fields go in first, then the rig's, then those below; changing that order changes the
  // hash.
  Player::HashState(h);
  HashRig(h);
  h.Text(kindId);
  for (bool v : {kb, kbWithDamage, onGround, smoothAngle, leftCheck, rightCheck, spacePressed, firstStep, beheaded}) {
    h.Value(v);
  }
  for (int v : {kbDir, stunTime, dust, idleStep}) h.Value(v);
  for (double v : {baseAngle, targetAngle, iddleWiggle}) h.Value(v);
}
