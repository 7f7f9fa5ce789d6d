/*
 * Turns a request to strike into a pose, a facing and up to two PlayerStrike hitboxes.
 * PlayerDoStrike works out the gap and the turn count, Choose picks a Plan from them and from the
 * pig's stance, pose and last strike, and then the pose is set, the gap is checked and
 * MakeHitboxes carries the plan out. The choosers also change the pig (duck, vSpeed, midAir,
 * secondJumpUsed, stanceReset), so choosing twice for one request would spend a lift or a duck
 * twice. A combo has no counter of its own: it is read back from the pose, lastStrike and
 * turnsInRow.
 */
#include "combat/pig/pig_strikes.h"

#include <optional>

#include "combat/pig/catching.h"
#include "combat/pig/item_strikes.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/pig/tunables.h"
#include "combat/pig/player.h"
#include "combat/wolves/hugging_wolf.h"
#include "core/startup/config.h"
#include "core/effects/dust_line.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/audio/sound.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "progress/fight_stats.h"

namespace {

// Where the hitboxes go: forward along the strike side and up from the pig's origin, or on
// the flip's circle at an angle.
struct Place {
  // `up` is subtracted from y, so -40 puts the hitbox 40 px below the pig's origin.
  double forward = 68, up = 16;
};

// What the chooser picked.
struct Plan {
  // Strike and WeaponStrike go on to the gap check; the other three end PlayerDoStrike before it.
  enum class Outcome { Strike, TurnOnly, Nothing, ThrowHugger, WeaponStrike } outcome = Outcome::Strike;
  int pose = pose::kJab;
  Place place;
  std::optional<double> angle;  // the flip's place on its circle
  bool canCatch = true;
  std::optional<Place> twin;    // the second hitbox of a double strike
  int twinSide = 0;             // its side relative to the strike side
};

// The pig's stance as the chooser sees it; each has its own rules.
enum class Stance { InAir, Slamming, TurnedOnGround, OnGround };

// Slam comes before midAir because Land strikes while both can still be set. Tested the other way
// round, a slam would land with an air strike instead of kSlamLanding.
Stance StanceOf(const Player& pig, bool turned) {
  if (pig.slam) return Stance::Slamming;
  if (pig.midAir) return Stance::InAir;
  return turned ? Stance::TurnedOnGround : Stance::OnGround;
}

Plan Strike(int p, double forward, double up) { return Plan{Plan::Outcome::Strike, p, {forward, up}, {}, true, {}, 0}; }

bool DuckingPose(int p) {
  return p == pose::kDuck || p == pose::kDuckStrike || p == pose::kDuckStrike2 || p == pose::kDoubleDuckStrike;
}

Plan ChooseTurnedOnGround(Player& pig, int gap) {
  if (pig.duck) {
    if (pig.lastStrike == pose::kSlamLanding && gap < pig::kDoubleDuckWindow) {
      Plan plan = Strike(pose::kDoubleDuckStrike, 108, -40);
      plan.twin = Place{88, -30};
      plan.twinSide = 1;
      return plan;
    }
    // Turned duck strikes alternate by lastStrike. The kDuckStrike half also ends the duck, so the
    // next strike on the ground follows the standing rules.
    if (pig.lastStrike == pose::kDuckStrike2) {
      pig.duck = false;
      return Strike(pose::kDuckStrike, 88, -40);
    }
    return Strike(pose::kDuckStrike2, 88, -40);
  }
  // PlayerDoStrike has already counted this turn, so the first turn arrives as 1. The fourth gives
  // 0 and takes the default, and the fifth (5 % 4 = 1) starts the round again.
  switch (pig.turnsInRow % 4) {
    case 1: return Strike(pose::kTurnedFirst, 88, -8);
    case 2: return Strike(pose::kJab, 74, 10);
    case 3: return Strike(pose::kTurnedThird, 82, 24);
    default: return Strike(pose::kTurnedFourth, 88, -8);
  }
}

// vSpeed is positive upward: a rising pig kicks 8 px above its origin, a falling one 20 px below.
Plan AirKick(const Player& pig) { return Strike(pose::kAirKick, 108, pig.vSpeed > 0 ? 8 : -20); }

Plan ChooseInAir(Player& pig, bool turned, int vdir) {
  // Comes before the vdir test because RunFlip strikes with vdir -1, which would otherwise pick
  // the up strike. Setting vSpeed again on every flip strike keeps the pig rising through the
  // flip.
  if (pig.flip) {
    Plan plan = Strike(pose::kFlip, 0, 0);
    plan.canCatch = false;
    plan.angle = pig.angle + (pig.dir == 1 ? pig::kFlipAngleFacingRight : pig::kFlipAngleFacingLeft);
    pig.vSpeed = pig.strikeJumpSpeed;
    return plan;
  }
  if (vdir == -1) return Strike(pose::kUpStrike, 68, 32);
  const int p = pig.Pose();
  if (p != pose::kAirKick && p != pose::kDoubleAirKick) {
    if (turned && pig.lastStrike != pose::kDoubleAirKick) {
      // The lift shares secondJumpUsed with the jump state that Land resets. Once it is spent, the
      // double kick still comes out, but without lift and with both hitboxes 32 px below the
      // origin instead of 10.
      const bool lifts = !pig.secondJumpUsed;
      if (lifts) {
        pig.secondJumpUsed = true;
        pig.vSpeed = pig.strikeJumpSpeed;
      }
      Plan plan = Strike(pose::kDoubleAirKick, 90, lifts ? -10 : -32);
      plan.twin = Place{90, plan.place.up};
      plan.twinSide = -1;
      return plan;
    }
    // Replaces the kResetAfterStrike that PlayerDoStrike stored before choosing; the timer is
    // loaded from stanceReset afterwards.
    pig.stanceReset = pig::kResetAfterFirstAirKick;
    return AirKick(pig);
  }
  if (p == pose::kAirKick) return AirKick(pig);
  // Here the pose is kDoubleAirKick: a strike to the other side just turns the pig, while one to
  // the same side kicks again with a single hitbox.
  if (turned) return Plan{Plan::Outcome::TurnOnly, p, {}, {}, true, {}, 0};
  return Strike(pose::kDoubleAirKick, 68, 16);
}

Plan ChooseOnGround(Player& pig, int vdir) {
  const int p = pig.Pose();
  if (pig.duck && vdir == 1) {
    // A low strike must start from the plain duck pose, so a press during another pose does
    // nothing until the pose has gone back to kDuck.
    if (p != pose::kDuck) return Plan{Plan::Outcome::Nothing, p, {}, {}, true, {}, 0};
    return Strike(pig.lastStrike == pose::kDuckStrike ? pose::kDuckStrike2 : pose::kDuckStrike, 88, -40);
  }
  // The pose still showing is the combo's memory. Repeated strikes to one side run kJab, kCombo2,
  // kCombo3, kTurnedFirst, kTurnedFourth, kUpStrike, and then kJab again, because kUpStrike has no
  // case here.
  switch (p) {
    case pose::kJab: return Strike(pose::kCombo2, 68, 16);
    case pose::kCombo2: return Strike(pose::kCombo3, 62, 24);
    case pose::kCombo3:
    case pose::kTurnedThird: return Strike(pose::kTurnedFirst, 88, -8);
    case pose::kTurnedFirst: return Strike(pose::kTurnedFourth, 88, -8);
    case pose::kTurnedFourth: return Strike(pose::kUpStrike, 78, 16);
    default: break;
  }
  // Must precede the DuckingPose test, or a pig back in kDuck after a slam landing would hop into
  // the uppercut.
  if (pig.duck && pig.lastStrike == pose::kSlamLanding) return Strike(pose::kDuckStrike2, 88, -40);
  if (DuckingPose(p)) {
    pig.duck = false;
    pig.vSpeed = pig::kHopSpeed;
    // The hop leaves the ground, so strikes that follow use the air rules until Land clears this.
    pig.midAir = true;
    return Strike(pose::kUppercut, 78, 16);
  }
  return Strike(pose::kJab, 74, 10);
}

Plan Choose(Player& pig, int side, bool turned, int gap, int vdir) {
  // The order of these tests is the priority: a catch beats a weapon swing, which beats throwing
  // the hooked enemy, and the stance rules come last.
  if (PlayerCanCatch(pig, side)) {
    pig.duck = false;
    return Strike(pose::kHold, 82, 24);
  }
  // A repeated swing waits its turn only when the strike keeps the pig's facing.
  if (StrikeWithProjectile(pig, !turned)) return Plan{Plan::Outcome::WeaponStrike, pig.Pose(), {}, {}, true, {}, 0};
  if (pig.hookedEnemy.get()) return Plan{Plan::Outcome::ThrowHugger, pig.Pose(), {}, {}, true, {}, 0};
  switch (StanceOf(pig, turned)) {
    case Stance::InAir: return ChooseInAir(pig, turned, vdir);
    case Stance::Slamming: return Strike(pose::kSlamLanding, 88, -40);
    case Stance::TurnedOnGround: return ChooseTurnedOnGround(pig, gap);
    case Stance::OnGround: return ChooseOnGround(pig, vdir);
  }
  return Strike(pose::kJab, 74, 10);
}

bool RefusedByGap(const Player& pig, int gap, int p) {
  const Config* config = ConfigInstance();
  const int minGap = config ? config->minStrikeGap : 4;
  // Flip strikes come on successive frames and would be refused without their exemption. For the
  // rest, with a minimum of 4 and a strike at step 100, steps 101 to 103 are refused and 104
  // passes.
  return pig.gapCheck && gap < minGap && !pig.flip && p != pose::kDoubleAirKick && p != pose::kHold &&
         p != pose::kAirKick;
}

PlayerStrike& MakeHitbox(Player& pig, double x, double y, int facing, int p) {
  PlayerStrike& box = eng::Create<PlayerStrike>(x, y);
  box.player = pig;
  box.idx = p;
  box.xscale = facing;
  box.dir = facing;
  const bool upward = p == pose::kUpStrike || p == pose::kUppercut;
  // It does not move; the direction tells a ball which way the blow goes.
  box.direction = upward ? 90 : (facing == 1 ? 0 : 180);
  if (upward) box.SetSprite(SpriteIfAny("sprite_strike_vertical"));
  return box;
}

void DoubleDuckDust(const Player& pig, int side) {
  DustLine& line = eng::Create<DustLine>(pig.x + 48 * side, global.ground);
  line.times = 3;
  line.partCount = 16;
  line.partChange = -2;
  line.delay = 3;
  line.dist = 48;
  line.direction = side == 1 ? 0 : 180;
  line.yChange = -6;
  line.system = global.ps;
}

void MakeHitboxes(Player& pig, const Plan& plan, int side, int gap) {
  double x = pig.x + side * plan.place.forward, y = pig.y - plan.place.up;
  int facing = side;
  // The flip's hitbox ignores `place`. Screen y grows downward, hence the minus on the sine: at 90
  // degrees the box sits kFlipRadius straight above the pig.
  if (plan.angle) {
    x = pig.x + pig::kFlipRadius * eng::Dcos(*plan.angle);
    y = pig.y - pig::kFlipRadius * eng::Dsin(*plan.angle);
    facing = DirFromAngle(*plan.angle);
  }
  PlayerStrike& box = MakeHitbox(pig, x, y, facing, plan.pose);
  box.gap = gap;
  box.canCatch = plan.canCatch;
  // Recorded here and not in PlayerDoStrike, so refused strikes and weapon swings leave the duck
  // and air sequences where they were.
  pig.lastStrike = plan.pose;
  if (!plan.twin) return;
  // twinSide 1 puts the second box on the strike side, -1 behind the pig. Striking right from x
  // 500, the double duck strike has boxes at 608 and 588, the double air kick at 590 and 410.
  const int twinSide = side * plan.twinSide;
  MakeHitbox(pig, pig.x + side * plan.twinSide * plan.twin->forward, pig.y - plan.twin->up, twinSide, plan.pose);
  if (plan.pose == pose::kDoubleDuckStrike) DoubleDuckDust(pig, side);
}

}  // namespace

bool StrikeIsAirKick(int code) {
  return code == pose::kAirKick || code == pose::kDoubleAirKick || code == pose::kFlip;
}

bool PlayerDoStrike(Player& pig, int side, int vdir) {
  pig.changeDir = false;
  pig.strikeDir = side;
  // A default that must be set before Choose, since the first air kick overrides it.
  pig.stanceReset = pig::kResetAfterStrike;
  if (pig.knockBack) {
    pig.knockBack = false;
    pig.angle = 0;
  }
  const int gap = pig.step - pig.lastStrikeStep;
  const int soundGap = pig.step - pig.lastSoundStep;
  const bool turned = side != pig.dir;
  // Updated before Choose, which reads it for the turned strikes; a strike the way the pig already
  // faces sets it back to 0.
  pig.turnsInRow = turned ? pig.turnsInRow + 1 : 0;

  const Plan plan = Choose(pig, side, turned, gap, vdir);
  if (plan.outcome == Plan::Outcome::Nothing) return true;
  if (plan.outcome == Plan::Outcome::ThrowHugger) {
    PlayerThrowHookedEnemy(pig);
    return true;
  }
  pig.SetPose(plan.pose);
  if (plan.outcome == Plan::Outcome::TurnOnly) {
    pig.dir = side;
    return true;
  }
  if (plan.outcome == Plan::Outcome::WeaponStrike) {
    PlaySoundAtGain(sfx::kStrikeA, eng::Choose({0.07, 0.06}));
    PlaySoundAtGain(sfx::kWhoosh, 0.2);
  }
  pig.dir = side;
  pig.timer[Player::kTimerStanceReset] = pig.stanceReset;
  // Refusal comes before lastStrikeStep moves, so hurried presses do not push the next permitted
  // strike further away.
  if (RefusedByGap(pig, gap, plan.pose)) return false;
  pig.lastStrikeStep = pig.step;
  // A weapon swing counts for the strike gap but makes no PlayerStrike, leaves the action queue
  // alone and adds nothing to the strike count.
  if (plan.outcome == Plan::Outcome::WeaponStrike) return true;
  // Sound has its own step counter, so strikes in quick succession, such as a flip's, do not each
  // start a sound.
  if (soundGap > pig::kSoundGap) {
    pig.lastSoundStep = pig.step;
    PlaySoundAtGain(sfx::kStrikeB, eng::Choose({0.09, 0.08}));
  }
  PlayerClearActionQueue(pig);
  // A flip strikes again and again within one move, which would inflate the total.
  if (!pig.flip) RunStatIncrease("stat_total_strikes");
  MakeHitboxes(pig, plan, side, gap);
  return true;
}
