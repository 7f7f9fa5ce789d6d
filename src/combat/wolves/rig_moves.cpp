/*
 * Steps a jointed wolf through its acts, one frame per call: a routine reads body.act, sets facing
 * and speed, and names the next act through SwitchToAct. The granny, vimsy and skater routines
 * share WalkAndStrike for thinking, walking and readying a strike. The chainsaw and footballer
 * routines have steps of their own, count their charges or kicks in attackCount, and after two of
 * them rewrite body.routine to Granny. RunRoutine reads that field anew on each call, so the
 * handover takes hold on the next one.
 */
#include "combat/wolves/rig_moves.h"

#include <cmath>

#include "combat/items/item_kinds.h"
#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/limbs.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/vehicle.h"
#include "combat/wolves/body_core.h"
#include "core/effects/pow.h"
#include "core/helpers/helpers_caller.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"

namespace {
constexpr double kReach = 112;
constexpr double kChargeFrom = 450, kChargePast = 480;
constexpr int kChargeReady = 30, kChargeCoast = 30;
constexpr double kClubWalkSpeed = 4, kCoastSlowing = 0.2;
constexpr int kChargeShake = 20, kChargingShake = 10;
constexpr double kRecordKickRange = 350;
constexpr double kOutOfView = 32;
constexpr int kRearmWait = 60;
constexpr double kBatonWalkSpeed = 4;
constexpr double kKickSpeed = 9, kKickRight = 28, kKickLeft = 152;
constexpr double kKickRecoil = -6, kKickSpin = 10;
constexpr int kKickStun = 10;

void Face(BodyCore& body, double pigX) { body.dir = body.x < pigX ? 1 : -1; }

// The pig is ahead within `d`: measured along the facing, so a pig behind is always within.
bool AheadWithin(const BodyCore& body, double pigX, double d) {
  return body.dir == 1 ? pigX - body.x < d : body.x - pigX < d;
}

// Stand and start the windup; the end of the swing sends it thinking again.
void ReadyStrike(BodyCore& body) {
  body.hSpeed = 0;
  RigWindup(body);
  SwitchToAct(body, act::kAttack);
}

// A body carrying its vehicle (the shield) walks at the vehicle's pace.
double WalkingSpeed(const BodyCore& body) {
  const Vehicle* carried = RigHookedToVehicle(body) ? body.vehicle.get() : nullptr;
  return carried && !carried->drag ? carried->hSpeed : body.walkSpeed;
}

// The walk toward a pig, stopping in reach to ready a strike.
void WalkUp(BodyCore& body, const Player& pig) {
  // Turning first makes the distance ahead never negative, so the reach test below measures the
  // true gap: at 100 with the pig at 200 the gap is 100, under 112, and the wolf stops.
  Face(body, pig.x);
  if (AheadWithin(body, pig.x, kReach)) {
    SwitchToAct(body, act::kReady);
    body.hSpeed = 0;
  } else {
    body.hSpeed = WalkingSpeed(body);
  }
}

// The steps every routine shares: idle gives way to thinking, a dance walks on.
bool CommonStep(BodyCore& body) {
  // True tells the caller that this frame is used up. An idle wolf therefore only switches to
  // thinking here, and the thinking itself waits for the next call.
  if (body.act == act::kIdle) {
    SwitchToAct(body, act::kThink);
  } else if (body.act == act::kDance) {
    body.hSpeed = body.walkSpeed;
  } else {
    return false;
  }
  return true;
}

RigWeapon* FrontWeapon(BodyCore& body) {
  BodyHands* hands = body.rig.hands.get();
  return hands ? hands->weapon2.get() : nullptr;
}

}  // namespace

namespace {

// The walker's steps: think, walk up to `pig` and strike in reach.
void WalkAndStrike(BodyCore& body, const Player* pig) {
  if (CommonStep(body)) return;
  if (body.act == act::kThink) {
    // With no pig the wolf still goes to kMove, where it does nothing until one exists.
    SwitchToAct(body, pig && pig->dead ? act::kDance : act::kMove);
  } else if (body.act == act::kMove) {
    if (pig) WalkUp(body, *pig);
  } else if (body.act == act::kReady) {
    // kReady lasts a single call: ReadyStrike switches to kAttack, which has no step here, so the
    // routine leaves the wolf alone during the swing.
    ReadyStrike(body);
  }
}

}  // namespace

void GrannyWolfMove(BodyCore& body) {
  // Carried by a barrel or a swing: it waits to be let go.
  if (body.act == act::kVehicle) {
    if (!RigHookedToVehicle(body)) SwitchToAct(body, act::kThink);
    return;
  }
  WalkAndStrike(body, body.pig.get());
}

void VimsyMove(BodyCore& body) {
  // Thinking comes round again after each swing, so the weapon check keeps it from taking a second
  // hammer.
  if (body.act == act::kThink && !RigHasWeapon(body)) RigTakeWeapon(body, SpriteIfAny("sprite_weapon_hammer"));
  WalkAndStrike(body, eng::First<Player>());
}

void SkaterMove(BodyCore& body) {
  // The board carries it.
  if (body.act == act::kMove && RigHookedToVehicle(body)) return;
  // Reached only off the board. The cap moves from head to hand: it becomes the weapon and the
  // head's hat is cleared, so it is not worn and wielded at once. The wolf then goes on to walk in
  // the same frame.
  if (body.act == act::kMove && !FrontWeapon(body)) {
    RigTakeWeapon(body, SpriteIfAny("sprite_skater_hat"));
    if (BodyHead* head = body.rig.head.get()) head->hat = -1;
  }
  WalkAndStrike(body, eng::First<Player>());
}

namespace {

void ChainsawReady(BodyCore& body) {
  body.hSpeed = 0;
  RigWeapon* saw = FrontWeapon(body);
  if (saw) saw->shake = kChargeShake;
  if (body.wait <= 0) return;
  // The charge starts on the call that brings the count to 0, so a wait of 30 gives 30 calls of
  // standing and shaking.
  body.wait -= 1;
  if (body.wait > 0) return;
  SwitchToAct(body, act::kCharge);
  // Counted as the charge starts, so ChainsawApproach sees 0 before the first charge, 1 before the
  // second and 2 when it is time for the club.
  body.attackCount += 1;
  BodyHands* hands = body.rig.hands.get();
  // A saw that already has its hitbox keeps it; otherwise the hand is sent to the attack angle and
  // the hitbox timer is set to run out on the next count.
  if (saw && hands && !saw->hitbox) {
    MoveHandToAngle(*hands, 2, saw->swing.attack[1].angle, saw->swing.windup[1].speed, 0);
    saw->timer[RigWeapon::kTimerHitbox] = 1;
  }
}

void ChainsawApproach(BodyCore& body, const Player& pig) {
  body.hSpeed = body.walkSpeed;
  // From farther than 450 px it just keeps walking. The facing was set when it last thought and is
  // not corrected during the approach.
  if (!AheadWithin(body, pig.x, kChargeFrom)) return;
  if (body.attackCount <= 1) {
    SwitchToAct(body, act::kReady, kChargeReady);
    return;
  }
  // Two charges made: the chainsaw turns into a club.
  body.walkSpeed = kClubWalkSpeed;
  if (RigWeapon* saw = FrontWeapon(body)) {
    saw->SetSprite(SpriteIfAny("sprite_chainsaw_swingable"));
    RigWeaponSetup(*saw);
  }
  SwitchToAct(body, act::kReady2, kChargeReady);
}

}  // namespace

void ChainsawWolfMove(BodyCore& body) {
  const Player* pig = eng::First<Player>();
  if (body.act == act::kDance) {
    body.hSpeed = body.walkSpeed;
  } else if (body.act == act::kThink) {
    if (pig && pig->dead) {
      SwitchToAct(body, act::kDance);
    } else if (Waiting(body)) {
      // Coasting after a charge: the speed eases toward 0 by 0.2 a frame, and the wolf turns to
      // the pig only once the wait is over.
      body.hSpeed = reach(body.hSpeed, 0, kCoastSlowing);
    } else {
      if (pig) Face(body, pig->x);
      SwitchToAct(body, act::kMove);
    }
  } else if (body.act == act::kMove) {
    if (pig) ChainsawApproach(body, *pig);
  } else if (body.act == act::kReady) {
    ChainsawReady(body);
  } else if (body.act == act::kCharge) {
    if (RigWeapon* saw = FrontWeapon(body)) saw->shake = kChargingShake;
    body.hSpeed = body.runSpeed;
    // The charge never turns, so it ends by overshooting: running right with the pig at 200, it
    // goes on until the wolf is past 680.
    const bool behind = pig && (body.dir == 1 ? pig->x < body.x : pig->x > body.x);
    if (behind && std::abs(pig->x - body.x) > kChargePast) SwitchToAct(body, act::kThink, kChargeCoast);
  } else if (body.act == act::kReady2) {
    if (Waiting(body)) {
      RigWindup(body);
      return;
    }
    // The club's windup ends as a plain hold, so no swing follows it.
    if (BodyHands* hands = body.rig.hands.get()) hands->mid = handmove::kIdle;
    // From the next call the granny routine drives the wolf, at the club walking speed set earlier
    // and toward body.pig rather than the first player found.
    body.routine = RigRoutine::Granny;
    SwitchToAct(body, act::kMove);
  }
}

namespace {

// The kick: the ball flies at the pig and the wolf hops back, spinning, into a short stun.
void Kick(BodyCore& body) {
  RigWeapon* ball = FrontWeapon(body);
  body.hasWeapon = false;
  // FootballerThink kicks when lastMove is an attack, so the mark is wiped here to make one swing
  // give one kick.
  body.lastMove = "none";  // only the think right after a swing kicks
  body.attackCount += 1;
  if (ball) {
    eng::Create<Pow>(ball->x, ball->y);
    ProjectileCustom& flying = eng::Create<ProjectileCustom>(ball->x, ball->y);
    // Sprite and position are read from the held ball, so it is destroyed only after the flying
    // one is filled in.
    flying.SetSprite(ball->sprite);
    flying.owner = eng::Ref<eng::Instance>(body);
    flying.lastOwner = eng::Ref<eng::Instance>(body);
    flying.catchable = false;
    flying.enemyThrow = true;
    flying.bounce = true;
    // The two angles mirror each other about the vertical: 180 - 28 = 152.
    flying.direction = body.dir == 1 ? kKickRight : kKickLeft;
    flying.speed = kKickSpeed;
    ball->Destroy();
  }
  RigJump(body, kKickRecoil);
  body.kb = true;
  body.kbAngle = kKickSpin * body.dir;
  body.stunTime = kKickStun;
  // With hasWeapon now false, FootballerThink lets this wait run out before it sends the wolf off
  // to retreat.
  body.wait = kKickStun;
}

void Rearm(BodyCore& body) {
  // Kick has already counted, so the first retreat finds 1 and brings another ball, and the second
  // finds 2 and brings the baton.
  if (body.attackCount > 1) {
    RigWeapon& baton = RigTakeWeapon(body, SpriteIfAny("sprite_weapon_baton"));
    // The hand is put straight at the windup angle instead of being swung there from wherever the
    // kick left it.
    if (BodyHands* hands = body.rig.hands.get()) hands->Of(2).angle = baton.swing.windup[1].angle;
    body.hSpeed = body.runSpeed;
    body.moveSpeed = kBatonWalkSpeed;
    body.walkSpeed = kBatonWalkSpeed;
    body.routine = RigRoutine::Granny;
  } else {
    RigTakeWeapon(body, SpriteIfAny(body.ID == kKindPokeWolf ? "sprite_rig_pokeball" : "sprite_rig_ball"));
  }
  // FootballerThink holds a wolf with a new ball for this wait; WalkAndStrike, which now serves
  // the baton wolf, does not look at it.
  SwitchToAct(body, act::kThink, kRearmWait);
}

void Retreat(BodyCore& body, const Player* pig) {
  // The opposite of Face: it runs away from the pig, and without one keeps its present facing.
  if (pig) body.dir = body.x < pig->x ? -1 : 1;
  body.hSpeed = body.runSpeed;
  const eng::View& view = eng::TheWorld().view();
  // It must be 32 px outside the view on the side it runs to, so the new weapon appears out of
  // sight. A view from 0 to 800 means past 832 or below -32.
  const bool gone = body.dir == 1 ? body.x > view.x + view.w + kOutOfView : body.x < view.x - kOutOfView;
  if (gone) Rearm(body);
}

void FootballerThink(BodyCore& body, const Player* pig) {
  // The kick is tested before the pig's death, so a swing that finished the pig is still followed
  // by its kick, and the dance comes later.
  if (body.lastMove == handmove::kAttack && body.hasWeapon) {
    Kick(body);
  } else if (!body.hasWeapon) {
    if (!Waiting(body)) SwitchToAct(body, act::kRetreat);
  } else if (pig && pig->dead) {
    SwitchToAct(body, act::kDance);
  } else if (!Waiting(body)) {
    SwitchToAct(body, act::kMove);
  }
}

void FootballerWalk(BodyCore& body, const Player* pig) {
  if (body.wait > 0) {
    body.hSpeed = 0;
    body.wait -= 1;
    return;
  }
  // A wolf that lost its ball without kicking also goes off to fetch one, with its count
  // unchanged.
  if (!body.hasWeapon) {
    SwitchToAct(body, act::kRetreat);
    return;
  }
  if (!pig) return;
  Face(body, pig->x);
  const RigWeapon* ball = FrontWeapon(body);
  const Config* config = ConfigInstance();
  // Record mode fixes the range at 350; otherwise the ball's own carry range decides, and 112
  // stands in when the front hand is empty.
  const double range = config && config->record ? kRecordKickRange : (ball ? ball->carry.range : kReach);
  if (AheadWithin(body, pig->x, range)) {
    SwitchToAct(body, act::kReady);
    body.hSpeed = 0;
  } else {
    body.hSpeed = body.walkSpeed;
  }
}

}  // namespace

void FootballerMove(BodyCore& body) {
  if (CommonStep(body)) return;
  const Player* pig = eng::First<Player>();
  if (body.act == act::kThink) {
    FootballerThink(body, pig);
  } else if (body.act == act::kMove) {
    FootballerWalk(body, pig);
  } else if (body.act == act::kRetreat) {
    Retreat(body, pig);
  } else if (body.act == act::kReady) {
    ReadyStrike(body);
  }
}

void RunRoutine(BodyCore& body) {
  switch (body.routine) {
    case RigRoutine::Granny: GrannyWolfMove(body); break;
    case RigRoutine::Vimsy: VimsyMove(body); break;
    case RigRoutine::Skater: SkaterMove(body); break;
    case RigRoutine::Chainsaw: ChainsawWolfMove(body); break;
    case RigRoutine::Footballer: FootballerMove(body); break;
    case RigRoutine::None: break;
  }
}
