// The rig pig's frame: keys into walking, jumping and swings in the begin frame; its acts,
// motion, landing and room edges in the frame; skid dust at the end.
#include <cmath>

#include "combat/pig/player_rig.h"
#include "combat/rig/acts.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/screen/camera.h"
#include "engine/keys.h"

namespace {
// Frames of dust: a skid asks for three times as many as a landing, and one puff goes out every
// third step.
constexpr int kSkidDust = 30, kLandingDust = 10, kDustEvery = 3;
constexpr double kGravity = 0.4;
constexpr double kWallMargin = 32;
constexpr double kAngleStep = 2;

void HeadTarget(PlayerRig& rig, double angle) {
  if (BodyHead* head = rig.rig.head.get()) head->targetAngle = angle;
}

void Dust(double x, double y) { eng::TheWorld().particles().Emit(global.ps, global.dust, x, y, 2); }

// Toward the held side at 0.5 a frame up to its top speed; a turn out of a run skids.
void Walk(PlayerRig& rig) {
  // The limit is tested before the step is added. With a moveSpeed of 4, a run from rest stops
  // growing at 3.5, and a speed of 3.4 may still become 3.9, but the step does not carry it to 4.
  const double top = rig.moveSpeed - PlayerRig::kAcceleration;
  if (rig.leftCheck) {
    if (rig.hSpeed > -top) rig.hSpeed -= PlayerRig::kAcceleration;
    // Still moving right after the step means the turn has not caught up, so the dust count is
    // refilled until the speed has crossed zero.
    if (rig.hSpeed > 0) rig.dust = kSkidDust;
    rig.dir = -1;
  } else if (rig.rightCheck) {
    if (rig.hSpeed < top) rig.hSpeed += PlayerRig::kAcceleration;
    if (rig.hSpeed < 0) rig.dust = kSkidDust;
    rig.dir = 1;
  } else {
    rig.hSpeed = reach(rig.hSpeed, 0, PlayerRig::kAcceleration);
    if (std::abs(rig.hSpeed) <= PlayerRig::kAcceleration) {
      rig.hSpeed = 0;
      // RigIdle restarts the hands' sweeps, so calling it again while already idle would keep
      // throwing them back to their first angles.
      if (rig.act != act::kIdle) RigIdle(rig);
    }
  }
}

void RunAct(PlayerRig& rig) {
  if (rig.act == act::kIdle && (rig.leftCheck || rig.rightCheck)) {
    RigWalk(rig);
    // RigWalk sets the limbs but leaves the act alone. Setting it here lets the kMove branch below
    // run in this same frame.
    rig.act = act::kMove;
  }
  if (rig.act == act::kIdle) {
    rig.idleStep += 1;
    rig.hSpeed = 0;
    rig.targetAngle = 0;
    HeadTarget(rig, -5);
    rig.smoothAngle = true;
    // A bob of 2 px either way, with a full cycle of about 126 frames.
    rig.iddleWiggle = 2 * std::sin(0.05 * rig.idleStep);
  } else if (rig.act == act::kThink) {
    RigIdle(rig);
  } else if (rig.act == act::kMove) {
    rig.smoothAngle = true;
    if (rig.vSpeed == 0) HeadTarget(rig, 10);
  }
}

void MoveAcross(PlayerRig& rig) {
  if (!rig.kb) {
    rig.x += rig.hSpeed;
    if (rig.vSpeed == 0) rig.targetAngle = rig.hSpeed != 0 ? rig.lean * rig.dir : 0;
    return;
  }
  rig.x += rig.hSpeed * rig.kbMod;
  const double width = eng::TheWorld().SceneWidth();
  // The direction is part of the test so that a body thrown away from a wall it stands near keeps
  // flying. Zeroing the speed also stops the sound from repeating on the next frame.
  if ((rig.hSpeed > 0 && rig.x > width - kWallMargin) || (rig.hSpeed < 0 && rig.x < kWallMargin)) {
    rig.hSpeed = 0;
    rig.vSpeed = 0;
    PlaySoundAtGain(sfx::kPunch1, 0.1);
  }
}

void Land(PlayerRig& rig) {
  // The exact ground value matters: MoveUpDown compares y with gY for equality to tell standing
  // from flying.
  rig.y = rig.gY;
  rig.onGround = true;
  RigWalk(rig);
  LandingDustDir(rig.x);
  rig.dust = kLandingDust;
  if (rig.kb) RigLandFromBlow(rig, global.ground - 24);
  rig.vSpeed = 0;
}

void Fly(PlayerRig& rig) {
  rig.onGround = false;
  rig.y += rig.vSpeed;
  // The window is one gravity step wide, so the landing pose is taken up near the top of the jump.
  // It is held back during a windup or swing, whose hand sweep RigLand would overwrite.
  if (rig.vSpeed >= -kGravity && rig.vSpeed < 0 && ShouldResetToWalk(rig)) RigLand(rig);
  rig.vSpeed += kGravity;
  if (rig.kb) {
    // Without a spin it leans against the blow.
    rig.angle = rig.kbAngle != 0 ? rig.angle + rig.kbAngle : -10.0 * rig.dir * rig.kbDir;
  } else if (rig.vSpeed < 0) {
    rig.targetAngle = 10 * rig.dir;
    HeadTarget(rig, 25);
  } else {
    rig.targetAngle = 25 * rig.dir;
    HeadTarget(rig, -5);
  }
}

void MoveUpDown(PlayerRig& rig) {
  if (rig.y > rig.gY) {
    Land(rig);
  } else if (rig.y < rig.gY) {
    Fly(rig);
  } else {
    rig.onGround = true;
  }
}

void TurnAtRoomEdges(PlayerRig& rig) {
  const double width = eng::TheWorld().SceneWidth();
  if ((rig.dir == 1 && rig.x > width) || (rig.dir == -1 && rig.x < 0)) {
    rig.dir = -rig.dir;
    RigWalk(rig);
  }
}

void SmoothAngles(PlayerRig& rig) {
  if (!rig.smoothAngle) return;
  rig.baseAngle = reach(rig.baseAngle, rig.targetAngle, kAngleStep);
  rig.angle = rig.baseAngle;
}

// Dead, it drops behind the level's foreground once low enough.
void ForegroundDrop(PlayerRig& rig) {
  const Camera* camera = eng::First<Camera>();
  if (!rig.dead || rig.behindForeground || !camera || rig.y <= camera->foregroundTop) return;
  DropLeaves(rig.x);
  rig.behindForeground = true;
}

}  // namespace

void PlayerRig::OnBeginFrame() {
  leftPressed = KeyPressTranslated(*this, action::Left, scheme);
  rightPressed = KeyPressTranslated(*this, action::Right, scheme);
  upPressed = KeyPressTranslated(*this, action::Up, scheme);
  downPressed = KeyPressTranslated(*this, action::Down, scheme);
  // Held keys turn its walk on; one played from elsewhere must not walk to this keyboard.
  leftCheck = controllable && KeyCheckTranslated(*this, action::Left);
  rightCheck = controllable && KeyCheckTranslated(*this, action::Right);
  spacePressed = eng::Input().KeyPressed(eng::key::Space);
  if (dead || !controllable) return;
  if (spacePressed) RigWindup(*this);
  // Only from the ground: a jump in the air would climb without end.
  if (upPressed && onGround) {
    // The jump lifts y by 4 at once, which is what makes MoveUpDown choose Fly. With gY at 500, y
    // becomes 496, then 488 in the same frame, and vSpeed goes from -8 to -7.6.
    RigJump(*this, kJumpSpeed);
    act = act::kMove;
    HeadTarget(*this, 10);
  }
  Walk(*this);
}

void PlayerRig::OnFrame() {
  step += 1;
  if (!dead) {
    RunAct(*this);
    MoveAcross(*this);
    MoveUpDown(*this);
    TurnAtRoomEdges(*this);
    // Comes last among these steps because the earlier ones choose the targetAngle it eases
    // toward.
    SmoothAngles(*this);
  }
  ForegroundDrop(*this);
  if (dead) {
    // A dead body has no ground test here, so it keeps falling past gY and turning by kbAngle.
    x += hSpeed;
    angle += kbAngle;
    y += vSpeed;
    vSpeed += kGravity;
  }
  firstStep = false;
}

void PlayerRig::OnEndFrame() {
  // The count waits while the pig is in the air. A full skid of 30 grounded frames gives 10 puffs.
  if (dust > 0 && onGround) {
    dust -= 1;
    if (step % kDustEvery == 0) Dust(x, gY - 2);
  }
  xscale = dir;
  width = dir * size;
  height = size;
}
