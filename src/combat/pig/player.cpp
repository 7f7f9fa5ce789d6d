/*
 * Connects the pig to the game around it: creation, outfit and control scheme, timers, HUD, shadow
 * and state hash. OnCreate gives every pig a default outfit and full hit points, and PlayerSetup
 * then applies the scheme and skin configured for its player number. OnBeginFrame counts down the
 * queued action, OnTimer ends stances and safe frames that other code started, and OnEndFrame
 * copies the hit points to the HUD.
 */
#include "combat/pig/player.h"

#include "combat/items/item.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/tunables.h"
#include "combat/wolves/enemy_strike.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/effects/shadows.h"
#include "core/globals.h"
#include "core/startup/scenes.h"
#include "core/helpers/sprite_lookup.h"
#include "core/text/translation.h"
#include "frontend/game_ui.h"
#include "frontend/messages.h"
#include "frontend/skins.h"

void Player::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&Player::TouchFlyingItem>();
  collide.With<&Player::TouchEnemyStrike>();
}

void Player::OnCreate() {
  Character::OnCreate();
  dir = -1;
  gY = global.groundPos;
  const Config* config = ConfigInstance();
  const bool oneHit = config && config->mode == kModeOneHp;
  maxHp = oneHit ? pig::kHpOneHit : pig::kHp;
  if (oneHit && SceneIs(kRoomGame)) ShowMessage(_s(CurrentStringTable(), "info_1hp"));
  // Must come before the next line, which takes its sheet from skinMain.
  SkinWearDefault(*this);
  sprite = skinMain;
  // The frame number is the pose, so it must not advance by itself.
  frameSpeed = 0;
  SetHp(*this, maxHp);
}

void Player::OnBeginFrame() {
  const Config* config = ConfigInstance();
  if (config && config->game == kGameWolfball) {
    // Chosen anew every frame in the ball game because duck can change at any time.
    mask = SpriteIfAny(duck ? "sprite_pig_mask_duck" : "sprite_pig_mask_standing");
  }
  PlayerCountDownQueue(*this);
}

void Player::OnTimer(int index) {
  if (index == kTimerStanceReset) PlayerResetStance(*this);
  // This also stops the damage flash, since Tint returns white while the pig can be damaged.
  if (index == kTimerSafeEnd) canBeDamaged = true;
}

// Destroyed or left behind by a scene change: the strips it loaded from files go with it.
void Player::OnCleanUp() { SkinUnload(*this); }

void Player::OnEndFrame() {
  eng::ForEach<GameUI>([this](GameUI& hud) {
    hud.maxHp = maxHp;
    hud.hp = hp;
  });
}

void PlayerSetup(Player& pig, int n) {
  pig.ID = n;
  if (const Config* config = ConfigInstance()) {
    // Player 1 reads slot 1; any other number reads slot 0.
    const auto slot = static_cast<std::size_t>(n == 1 ? 1 : 0);
    pig.scheme = config->schemes[slot];
    pig.skin = config->skins[slot];
  }
  // With a locked skin the pig keeps the sheets it is already wearing.
  if (!SkinIsLocked(pig.skin)) SkinSet(pig, pig.skin);
}

Player* PlayerById(int n) {
  Player* found = nullptr;
  eng::ForEach<Player>([&](Player& pig) {
    if (!found && pig.ID == n) found = &pig;
  });
  return found;
}

void Player::Die() { PlayerDies(*this); }

// Only the pig itself is played from over there; kinds built on it never are.
const PerAction<bool>* Player::RemotePresses() const {
  return !controllable && eng::IsExactly<Player>(*this) ? &mpInput : nullptr;
}

std::optional<ShadowSpot> Player::Shadow() const {
  const auto s = PigShadowScale(gY - y, dead, duck, false, scale);
  if (!s) return std::nullopt;
  // Shifts the shadow 0 to 5 px toward the facing side, depending on the pose: frame 8 facing left
  // gives 8 % 6 = 2, so x - 2.
  const int poseStep = static_cast<int>(frame) % 6;
  return ShadowSpot{x + dir * poseStep, global.ground + (scale - 1) * 32, *s};
}

// Hashes agree only if the same fields go in in the same order, so an added field must go in at
// the same place wherever hashes are compared. Some of these, such as flash and fakeImageIndex,
// advance in OnDraw, so the result depends on drawing as well as on frames.
void Player::HashState(StateHasher& h) const {
  for (bool v : {dead, setup, behindForeground, controllable, canBeDamaged, flash, midAir, canJump, secondJumpUsed,
                 duck, slam, knockBack, flip, changeDir, gapCheck, hasProjectile, actCancelable, swipeFired, taunt,
                 skinLoaded, skinPreview, leftPressed, rightPressed, upPressed, downPressed}) {
    h.Value(v);
  }
  h.Value(MID);
  for (int v : {dir, gamepadIndex, ID, scheme, step, flashDur, flipStep, flipStepStart, rotDir, shake,
                strikeDir, turnsInRow, lastStrike, lastStrikeStep, lastSoundStep, stanceReset, actIn, activeTouch,
                lastImageIndex, tauntTimes}) {
    h.Value(v);
  }
  for (double v : {hp, maxHp, hSpeed, vSpeed, shadowPos, kbAngle, grav, jumpSpeed, strikeJumpSpeed, flipAngle,
                   rotSpeed, gY, scale, touch_y, fakeImageIndex, position}) {
    h.Value(v);
  }
  h.Value(projectile.handle().slot);
  h.Value(hookedEnemy.handle().slot);
  // Just whether an action is queued: a function's address can differ between runs and machines.
  h.Value(actNext != nullptr);
  h.Text(skin);
  h.Text(name);
  for (int code : {action::Left, action::Up, action::Right, action::Down, action::Confirm}) {
    h.Value(mpInput[code]), h.Value(holding[code]), h.Value(released[code]), h.Value(hold[code]);
  }
}
