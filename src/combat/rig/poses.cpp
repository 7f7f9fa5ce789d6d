/*
 * Puts a jointed body into its walking, idle, jumping and landing poses by writing sweeps and
 * target angles into its parts. Nothing turns here: the parts' own frame steps carry the sweeps
 * out afterwards. A part that no longer exists is skipped, so a pose can be set on an incomplete
 * body. What the hands do also depends on the weapon they hold, whose carry values replace the
 * empty-handed swing.
 */
#include "combat/rig/poses.h"

#include "combat/pig/character.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/limbs.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_weapon.h"

namespace {

// Sets both limbs at once: angles, senses, speeds, and the sweeps they run and repeat.
struct LimbSet {
  double angle1, angle2;
  int dir1, dir2;
  double spd1, spd2;
  double sweep1, sweep2;
};

void Set(BodyLegs& pair, const LimbSet& s) {
  const double angles[] = {s.angle1, s.angle2}, speeds[] = {s.spd1, s.spd2}, sweeps[] = {s.sweep1, s.sweep2};
  const int dirs[] = {s.dir1, s.dir2};
  for (int k = 0; k < 2; ++k) {
    Limb& l = pair.limb[static_cast<std::size_t>(k)];
    l.angle = angles[k];
    l.dir = dirs[k];
    l.spd = speeds[k];
    // `setDist` is the length each later sweep is refilled with, while `dist` is what remains of
    // the present one.
    l.setDist = sweeps[k];
    l.dist = sweeps[k];
  }
}

// Both limbs to their angles the shorter way.
void MoveBoth(BodyLegs& pair, double angle1, double angle2, double speed) {
  MoveHandToAngle(pair, 1, angle1, speed, 0);
  MoveHandToAngle(pair, 2, angle2, speed, 0);
}

// The hands trade places between 315 and 225, taking 45 frames for 90 degrees at 2 a frame.
constexpr LimbSet kEmptyHands{315, 225, -1, 1, 2, 2, 90, 90};

}  // namespace

// The act is left as it was, so a caller that wants the body to be moving sets that itself.
void RigWalk(RigBody& body) {
  if (BodyTail* tail = body.rig.tail.get()) tail->targetAngle = 15;
  if (BodyLegs* legs = body.rig.legs.get()) {
    legs->target = false;
    legs->cycle = true;
    // The legs swap between -30 and -150, 120 degrees at 5 a frame, so a stride takes 24 frames.
    Set(*legs, {-30, -150, -1, 1, 5, 5, 120, 120});
  }
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  hands->cycle = true;
  hands->target = false;
  const RigWeapon* w = hands->weapon2.get();
  if (!w) {
    Set(*hands, kEmptyHands);
    return;
  }
  const WeaponCarry& c = w->carry;
  // The first sweep brings the hand from wherever it is to the carry angle. The length and sense
  // set in the loop below take over from the second sweep.
  MoveHandToAngle(*hands, 1, c.walkHandAngle[0], c.walkHandSpeed, c.walkHandDir[0]);
  MoveHandToAngle(*hands, 2, c.walkHandAngle[1], c.walkHandSpeed, c.walkHandDir[1]);
  hands->cycle = c.walkHandCycle;
  for (Limb& l : hands->limb) {
    l.setDist = c.walkHandDist;
    l.nextDir = c.walkNextDir;
  }
  // Takes effect only when the weapon turns cycling off, since the limbs' frame step tests `cycle`
  // first.
  hands->wiggle = true;
}

void RigIdle(RigBody& body) {
  body.act = act::kIdle;
  if (BodyLegs* legs = body.rig.legs.get()) {
    MoveBoth(*legs, 255, 290, 3);
    // With cycling and wiggling both off, the legs stop once they reach their standing angles.
    legs->cycle = false;
    legs->wiggle = false;
  }
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  hands->cycle = true;
  hands->target = false;
  const RigWeapon* w = LeadWeapon(*hands);
  if (!w) {
    Set(*hands, kEmptyHands);
    return;
  }
  const WeaponCarry& c = w->carry;
  Set(*hands, {c.walkHandAngle[0], c.walkHandAngle[1], c.walkHandDir[0], c.walkHandDir[1], c.idleHandSpeed[0],
               c.idleHandSpeed[1], c.idleHandDist[0], c.idleHandDist[1]});
}

void RigJump(RigBody& body, double speed) {
  Character& core = body.Fighter();
  core.vSpeed = speed;
  core.y += speed / 2;
  if (BodyTail* tail = body.rig.tail.get()) tail->targetAngle = 45;
  if (BodyHead* head = body.rig.head.get()) head->targetAngle = 20;
  if (BodyLegs* legs = body.rig.legs.get()) {
    MoveBoth(*legs, 210, 220, 3);
    legs->cycle = false;
  }
  if (BodyHands* hands = body.rig.hands.get()) {
    // Armed hands rise at half the speed of empty ones.
    MoveBoth(*hands, 200, 210, HandHasWeapon(*hands) ? 2 : 4);
    hands->cycle = false;
  }
}

void RigLand(RigBody& body) {
  if (BodyTail* tail = body.rig.tail.get()) tail->targetAngle = -10;
  if (BodyLegs* legs = body.rig.legs.get()) {
    // From 210, the jump's angle for the back leg, the way to -55 is 95 degrees upward. At 4 a
    // frame that takes 24 frames and ends one degree past it.
    MoveBoth(*legs, -55, -60, 4);
    legs->cycle = false;
    legs->wiggle = false;
  }
  if (BodyHands* hands = body.rig.hands.get()) {
    MoveBoth(*hands, 5, -5, HandHasWeapon(*hands) ? 3.5 : 5);
    hands->wiggle = true;
    hands->cycle = false;
  }
}

void RigCancelHandMoves(RigBody& body) {
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  // With `target` off, the hands' frame step no longer calls MoveEnded, so a dropped windup does
  // not lead to a swing.
  hands->target = false;
  hands->mid = handmove::kNone;
}

bool ShouldResetToWalk(const RigBody& body) {
  const BodyHands* hands = body.rig.hands.get();
  // A body without hands has no swing to protect and may be reset.
  return !hands || (hands->mid != handmove::kWindup && hands->mid != handmove::kAttack);
}

void SwitchToAct(RigBody& body, const char* act, int wait) {
  body.act = act;
  body.wait = wait;
}
