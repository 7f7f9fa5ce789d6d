/*
 * Turns pressed actions into strikes, jumps, ducks and slams, and runs the pig's one-action queue
 * and its return to a resting pose. PlayerProcessInputs clears and reads the presses, reports them
 * to the tutorial, then acts on at most one side and at most one of up and down. The pressed flags
 * stay on the pig, where the choice of a weapon's swing reads them. The queue's delay counts calls
 * of PlayerCountDownQueue, so it means frames only if that runs once per frame.
 */
#include "combat/pig/pig_controls.h"

#include "combat/items/pogo_stick.h"
#include "combat/pig/pig_strikes.h"
#include "combat/pig/poses.h"
#include "combat/pig/tunables.h"
#include "combat/pig/player.h"
#include "core/startup/config.h"
#include "core/effects/dust_line.h"
#include "core/globals.h"
#include "core/input/player_controls.h"
#include "core/audio/sound.h"
#include "frontend/tutorial_props.h"

namespace {

bool TouchPhone(const Config* config) { return config && config->mobile; }

void ReadActions(Player& pig) {
  const Config* config = ConfigInstance();
  pig.leftPressed = pig.rightPressed = pig.upPressed = pig.downPressed = false;
  // With `mobile` set no keys are read, and mpInput keeps what it held.
  if (!TouchPhone(config)) {
    const int scheme = PlayerControls(pig.ID);
    pig.upPressed = KeyPressTranslated(pig, action::Up, scheme);
    pig.downPressed = KeyPressTranslated(pig, action::Down, scheme);
    pig.leftPressed = KeyPressTranslated(pig, action::Left, scheme);
    pig.rightPressed = KeyPressTranslated(pig, action::Right, scheme);
    PerAction<bool> down;
    down.Set(action::Up, pig.upPressed);
    down.Set(action::Left, pig.leftPressed);
    down.Set(action::Right, pig.rightPressed);
    down.Set(action::Down, pig.downPressed);
    // A remote pig's received presses count once.
    pig.mpInput = pig.controllable ? down : PerAction<bool>{};
  }
  // In a browser, swipes are checked only when mweb is set.
  if (config && ((config->mobile && !config->browser) || config->mweb)) SwipeCheck(pig);
}

void StrikeSide(Player& pig, int code, int side) {
  HoldReset(pig, code);
  PlayerDoStrike(pig, side, 0);
}

void DuckOrSlam(Player& pig) {
  HoldReset(pig, action::Down);
  if (!pig.midAir) {
    // A pig already in one of these low poses keeps it, so a repeated press does not put it back
    // to the plain duck.
    const int p = pig.Pose();
    if (p != pose::kDuck && p != pose::kDuckStrike && p != pose::kDuckStrike2 && p != pose::kSwingDown) {
      pig.SetPose(pose::kDuck);
    }
    // Set before the strike, so that a strike which looks at it sees a ducking pig.
    pig.duck = true;
    PlayerDoStrike(pig, pig.dir, 1);
  } else if (!pig.duck) {
    pig.gapCheck = false;
    pig.slam = true;
    pig.SetPose(pose::kSlamDive);
    pig.vSpeed = pig::kSlamSpeed;
    // The dive cancels a flip under way; the turn it had reached would otherwise stay in the
    // angle.
    pig.angle = 0;
    pig.flipStep = 0;
    pig.flip = false;
  }
}

void JumpDust(const Player& pig) {
  struct Trail {
    double dx, dy, minAngle, maxAngle;
    int times;
    double dist, direction, rise;
  };
  // Each trail steps sideways and up per burst: direction and distance make the move.
  for (const Trail& t : {Trail{20, 6, 0, 100, 3, 12, 180, 26}, Trail{-20, 4, 80, 180, 2, 12, 0, 24}}) {
    DustLine& line = eng::Create<DustLine>(pig.x + t.dx, global.ground + t.dy);
    line.minAngle = t.minAngle;
    line.maxAngle = t.maxAngle;
    line.times = t.times;
    line.partCount = 2;
    line.partChange = 0;  // whole particles only; the half-step loss rounds away
    line.delay = 1;
    line.dist = t.dist;
    line.direction = t.direction;
    line.yChange = -t.rise;
    line.system = global.psPlayerFront;
  }
}

}  // namespace

void PlayerProcessInputs(Player& pig) {
  pig.gapCheck = true;
  ReadActions(pig);
  TutorialThumbsSatisfy(pig.leftPressed, pig.rightPressed, pig.downPressed, pig.upPressed);
  // Left wins when both sides are pressed.
  if (pig.leftPressed) {
    StrikeSide(pig, action::Left, -1);
  } else if (pig.rightPressed) {
    StrikeSide(pig, action::Right, 1);
  }
  // Separate from the sides, so one frame can hold a side strike and a jump. An up press with both
  // jumps spent falls through, and a down press in the same frame still works.
  if (pig.upPressed && pig.canJump) {
    PlayerJump(pig, pig.jumpSpeed);
    pig.secondJumpUsed = false;
    pig.SetPose(pose::kRise);
    PlayerDoStrike(pig, pig.dir, -1);
  } else if (pig.upPressed && !pig.secondJumpUsed) {
    PlayerJump(pig, pig::kSecondJumpShare * pig.jumpSpeed);
    pig.flip = true;
    pig.flipStep = pig.flipStepStart;
    // Spreads one full turn over the flip's steps: 20 steps would give 18 degrees each.
    pig.flipAngle = 360.0 / pig.flipStepStart;
    pig.secondJumpUsed = true;
  } else if (pig.downPressed) {
    DuckOrSlam(pig);
  }
}

void PlayerJump(Player& pig, double speed) {
  HoldReset(pig, action::Up);
  if (speed > pig::kJumpSoundAbove) PlaySound(sfx::kPigJump);
  pig.vSpeed = speed;
  pig.canJump = false;
  pig.midAir = true;
  pig.duck = false;
  const Config* config = ConfigInstance();
  // Dust needs a start less than kEarlyJumpHeight above the ground, so a second jump higher up
  // leaves none.
  if (!(config && config->web) && pig.y > global.groundPos - pig::kEarlyJumpHeight) JumpDust(pig);
}

void PlayerQueueAction(Player& pig, void (*action)(Player&), int delay, bool cancelable, double argument) {
  pig.actNext = action;
  pig.actIn = delay;
  pig.actCancelable = cancelable;
  pig.actArgs[0] = argument;
}

void PlayerClearActionQueue(Player& pig) {
  pig.actIn = 0;
  pig.actNext = nullptr;
  pig.actArgs = {0, 0};
}

void PlayerCountDownQueue(Player& pig) {
  // A delay of 5 runs the action on the fifth call; a delay of 0 or less does not run it at all.
  if (pig.actIn <= 0) return;
  if (--pig.actIn > 0) return;
  void (*action)(Player&) = pig.actNext;
  // Cleared before the call, so that the action can queue another without having it wiped. The
  // action therefore finds both arguments back at 0.
  PlayerClearActionQueue(pig);
  if (action) action(pig);
}

void PlayerResetStance(Player& pig) {
  // A turn still pending takes effect here: the pig now faces the side of its strike.
  if (pig.changeDir) {
    pig.dir = pig.strikeDir;
    pig.changeDir = false;
  }
  // A pig in the air that is not ducking keeps its pose.
  if (pig.duck) {
    pig.SetPose(pose::kDuck);
  } else if (!pig.midAir) {
    // A swing's trails end with its stance.
    if (pig.hasProjectile) eng::ForEach<PogoStickTrail>([](PogoStickTrail& trail) { trail.Destroy(); });
    pig.SetPose(pig.hasProjectile ? pose::kHold : pose::kStand);
  }
}
