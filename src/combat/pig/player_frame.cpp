// The pig's frame: controls first, so a press acts in its own frame, then the physics.
#include "combat/items/item.h"
#include "combat/pig/item_placement.h"
#include "combat/wolves/enemy.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/pig_strikes.h"
#include "combat/pig/poses.h"
#include "combat/pig/tunables.h"
#include "combat/pig/player.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/audio/sound.h"

namespace {

bool Web() {
  const Config* config = ConfigInstance();
  return config && config->web;
}

// The step is taken off first: a flip entered with flipStep 14 strikes on 13 frames, turning 130
// degrees at a flipAngle of 10, and the 14th call levels the pig.
void RunFlip(Player& pig) {
  --pig.flipStep;
  if (pig.flipStep > 0) {
    PlayerDoStrike(pig, pig.dir, -1);
    // Set again after the strike, which may have chosen another pose, such as a catch.
    pig.SetPose(pose::kFlip);
    pig.angle += pig.flipAngle * pig.dir;
  } else {
    pig.flip = false;
    pig.angle = 0;
  }
}

// Rising and falling each cycle over two frames; a slam holds its pose.
void AnimateInAir(Player& pig) {
  // The wait for the stance timer keeps a strike's pose on screen until it has run out.
  if (!pig.midAir || pig.dead || pig.timer[Player::kTimerStanceReset] > 0 || pig.slam) return;
  int first = 0;
  if (pig.vSpeed > 0) first = pose::kRise;
  else if (pig.vSpeed < 0) first = pose::kFall;
  else return;
  pig.frame += pig::kAirPoseSpeed;
  // Coming from any pose outside the pair snaps to its first frame, and so does running past its
  // end.
  if (pig.frame < first || pig.frame > first + 1.8) pig.frame = first;
}

void RememberHeldArrows(Player& pig) {
  const Config* config = ConfigInstance();
  if (config && config->mobile) return;
  for (int code : action::kArrows) {
    if (KeyReleaseTranslate(pig, code)) {
      pig.holding.Set(code, false);
      pig.released.Set(code, true);
    }
    // Counts frames held. A release above clears `holding` first, so the count stops but keeps its
    // value for TauntAsked.
    if (KeyCheckTranslated(pig, code) && pig.holding[code]) pig.hold.Set(code, pig.hold[code] + 1);
  }
}

void Land(Player& pig) {
  if (pig.knockBack) {
    pig.knockBack = false;
    pig.angle = 0;
    pig.duck = true;
  }
  pig.y = global.groundPos;
  pig.canJump = true;
  pig.secondJumpUsed = false;
  // Read now because vSpeed is cleared at the end; falling is negative, so smaller means faster.
  const bool hard = pig.vSpeed < pig::kHardLanding;
  if (pig.slam) {
    pig.duck = true;
    // Must run while slam is still set, or StanceOf would not choose the slam landing.
    PlayerDoStrike(pig, pig.dir, 1);
    pig.slam = false;
    if (hard) {
      PlaySoundAtGain(sfx::kHeavyLanding, 0.6);
      CameraShake(15);
    }
  } else if (hard) {
    PlaySoundAtGain(sfx::kHeavyLanding, 0.3);
  }
  if (pig.midAir) {
    // Replaces the reset time that the slam's strike has just loaded.
    pig.timer[Player::kTimerStanceReset] = pig::kResetAfterLanding;
    pig.midAir = false;
    if (!Web()) LandingDust(pig.x, global.ground - 32);
  }
  pig.vSpeed = 0;
}

// A standing pig passes through here too: at the ground line it gains one step of gravity, sinks
// below the line next frame and lands again. That is why Land keeps its dust and stance timer
// behind midAir.
void Fall(Player& pig) {
  if (!pig.dead && pig.y > global.groundPos) {
    Land(pig);
  } else if (pig.dead && pig.y >= global.groundPos + pig::kDeadRestDepth) {
    pig.y = global.groundPos + pig::kDeadRestDepth;
    pig.vSpeed = 0;
  } else {
    pig.vSpeed -= pig.grav;
  }
}

// The held item follows the hands; a pig that let go sends it straight up.
void KeepHeldItem(Player& pig) {
  Item* item = pig.projectile.get();
  // The item no longer exists, so hasProjectile goes as well; left set, it would keep forcing the
  // hold pose.
  if (!item) {
    pig.projectile.reset();
    pig.hasProjectile = false;
    return;
  }
  if (pig.hasProjectile) {
    FixProjectilePosition(pig, *item);
    return;
  }
  item->inHand = false;
  item->owner.reset();
  item->direction = 90;
  item->speed = pig::kDroppedItemSpeed;
  pig.projectile.reset();
}

}  // namespace

void Player::OnFrame() {
  ++step;
  if (dead) angle = reach(angle, 0, pig::kDeadTiltEase);
  // A pig played from another machine acts as a local one does, on the presses it was sent.
  if (step >= pig::kInputFromStep && !dead && (controllable || MID != 0)) {
    PlayerProcessInputs(*this);
    if (flip) RunFlip(*this);
    // Read after the inputs and the flip, as both may have changed the pose.
    const int p = Pose();
    if (hasProjectile && !midAir && !duck && p != pose::kJab && p != pose::kSlamLanding && p != pose::kCarryHugger &&
        p != pose::kSwingForward) {
      SetPose(pose::kHold);
    }
  }
  AnimateInAir(*this);
  RememberHeldArrows(*this);
  // Poses from kCarryHugger upward are left alone, so a later pose in the sheet is not overwritten
  // while an enemy is hooked.
  if (hookedEnemy.get() && Pose() < pose::kCarryHugger) SetPose(pose::kCarryHugger);
  if (dir != 0) {
    xscale = dir * scale;
    yscale = scale;
  }
  // Comes on top of the gravity in Fall, so a slam falls with twice the usual pull.
  if (slam) vSpeed -= grav;
  if (y < eng::SceneView().y) vSpeed = pig::kAbovePush;
  y -= vSpeed;
  if (knockBack) {
    angle += rotSpeed * rotDir;
    SetPose(pose::kDuck);
  }
  // Gives the jump back just above the ground during a fast enough fall, so a press shortly before
  // touchdown still counts.
  if (y > global.groundPos - pig::kEarlyJumpHeight && vSpeed < pig::kEarlyJumpFall) {
    canJump = true;
    secondJumpUsed = false;
  }
  // Runs after y has moved, so a pig that sank below the line this frame is put back on it before
  // the frame ends.
  Fall(*this);
  if (projectile.get() || hasProjectile) KeepHeldItem(*this);
}
