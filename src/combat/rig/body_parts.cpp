/*
 * Builds a jointed body's head, legs, hands and tail, and keeps them attached to the fighter they
 * hang from. Each part reads the core's position, tilt and facing in its own frame step and places
 * itself along the core's axis. The hands reuse the legs' sweeping code, then set the held weapons
 * at the ends of the limbs. Poses steer the parts by writing angles and sweeps, which the frame
 * steps here use up.
 */
#include "combat/rig/body_parts.h"

#include <cmath>

#include "combat/pig/character.h"
#include "combat/rig/limbs.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_draw.h"
#include "combat/rig/rig_weapon.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"

namespace {

// The point `rad` px along the core's axis: up for 90 degrees past its tilt, down for -90.
void PlaceOnAxis(eng::Instance& part, const Character& core, double rad, double axis, double size) {
  part.x = core.x + rad * eng::Dcos(core.angle + axis) * size;
  // Screen y grows downward, hence the minus. For an upright core of size 1, the head's 24 at axis
  // 90 lands 24 px above it, and the legs' 12 at axis -90 lands 12 px below.
  part.y = core.y - rad * eng::Dsin(core.angle + axis) * size;
}

double Ease(double value, double target, double step) {
  // The last step is cut to fit, so the value does not swing around its target: 0 toward 10 by 3
  // runs 3, 6, 9, 10.
  return std::abs(target - value) <= step ? target : value + eng::Sign(target - value) * step;
}

}  // namespace

// Null both for an empty reference and for an instance that is not a jointed body.
RigBody* RigBodyOf(const eng::Ref<eng::Instance>& core) { return dynamic_cast<RigBody*>(core.get()); }

// Both arguments must be the same object: Body() uses the reference to `self` to decide whether
// the raw pointer to `body` may still be used.
void BodyPart::HangFrom(RigBody& body, eng::Instance& self) {
  core = eng::Ref<eng::Instance>(self);
  body_ = &body;
}

void BodyPart::HashState(StateHasher& h) const {
  h.Value(step);
  h.Value(core.handle().slot);
}

void BodyHead::OnCreate() { SetSprite(SpriteIfAny("rig_head")); }

void BodyHead::OnFrame() {
  RigBody* body = Body();
  if (!body) return;
  const Character& core = body->Fighter();
  step += 1;
  xscale = core.dir;
  PlaceOnAxis(*this, core, rad, 90, body->size);
  if (body->KnockedBack()) {
    // A blow sets the angle at once, without easing. A spinning body facing right with a positive
    // kbAngle gets -60, and afterwards the head eases back at 3 degrees a frame, 20 frames to
    // reach 0.
    baseAngle = core.kbAngle != 0 ? -60 * eng::Sign(core.kbAngle) * core.dir : 30 * body->BlowSide() * core.dir;
  } else {
    bob = body->act == act::kIdle ? 3 * std::sin(step * 0.05) : 5 * std::sin(step * 0.1);
    baseAngle = Ease(baseAngle, targetAngle, turnSpeed);
  }
  angle = core.dir == 1 ? baseAngle + core.angle + bob : baseAngle - core.angle + bob;
}

void BodyHead::HashState(StateHasher& h) const {
  BodyPart::HashState(h);
  for (double v : {rad, baseAngle, targetAngle, turnSpeed, bob}) h.Value(v);
  for (int v : {hat, hair}) h.Value(v);
  h.Value(hatWiggle);
}

void BodyLegs::OnCreate() {
  SetSprite(SpriteIfAny("rig_legs"));
  // The pair starts on opposite sides with opposite senses. At the default 5 degrees a frame the
  // 180 degree sweep takes 36 frames.
  limb[0].angle = 0;
  limb[0].dir = 1;
  limb[1].angle = -180;
  limb[1].dir = -1;
}

void BodyLegs::OnFrame() {
  RigBody* body = Body();
  if (!body) return;
  const Character& core = body->Fighter();
  step += 1;
  if (move) {
    // A limb takes its whole step even when that passes its target.
    for (Limb& l : limb) {
      l.angle += l.dir * l.spd;
      l.dist -= l.spd;
    }
  }
  if (target && !cycle) {
    for (Limb& l : limb) {
      if (l.dist <= 0) l.spd = 0;
    }
    // The front limb alone decides when the move is over; the back one may still be turning.
    if (Of(2).spd == 0) {
      // Cleared before the report, so that a new targeted move started by MoveEnded is not wiped
      // out.
      target = false;
      if (!mid.empty()) MoveEnded(*this, mid);
    }
  } else {
    for (Limb& l : limb) {
      if (l.dist > 0) continue;
      if (cycle) {
        l.dist = l.setDist;
        // A forced sense serves for one sweep and is then cleared, after which the limb goes back
        // to reversing.
        l.dir = l.nextDir != 0 ? l.nextDir : -l.dir;
        l.nextDir = 0;
      } else if (wiggle) {
        // A wiggle of 10 degrees at 0.5 a frame takes 20 frames each way.
        l.dist = kWiggleDist;
        l.spd = kWiggleSpd;
        l.dir = -l.dir;
      } else {
        l.spd = 0;
      }
    }
  }
  PlaceOnAxis(*this, core, rad, -90, body->size);
  for (Limb& l : limb) {
    // Facing left mirrors the limb but not the core's tilt: a limb at -30 on a core tilted by 10
    // is drawn at -20 facing right and at 40 facing left.
    l.realAngle = core.dir == 1 ? l.angle + core.angle : -l.angle + core.angle;
    l.x = x;
  }
  xscale = core.dir;
}

void BodyLegs::HashState(StateHasher& h) const {
  BodyPart::HashState(h);
  for (const Limb& l : limb) {
    for (double v : {l.angle, l.spd, l.dist, l.setDist, l.realAngle, l.x}) h.Value(v);
    for (int v : {l.dir, l.nextDir}) h.Value(v);
  }
  h.Value(rad);
  for (bool v : {cycle, target, wiggle, move}) h.Value(v);
  h.Text(mid);
}

void BodyHands::OnCreate() {
  BodyLegs::OnCreate();
  SetSprite(SpriteIfAny("rig_hands"));
  // Must follow the base call, which sets the legs' sprite. The negative radius turns the downward
  // axis around, putting the shoulders above the core.
  rad = -20;
}

void BodyHands::OnFrame() {
  // Runs first because the weapons below need this frame's limb angles and root position.
  BodyLegs::OnFrame();
  RigBody* body = Body();
  if (!body) return;
  const Character& core = body->Fighter();
  const double size = body->size;
  if (RigWeapon* w = weapon1.get()) {
    const Limb& l = Of(1);
    w->xscale = core.dir;
    w->x = l.x + handRad * core.dir * eng::Dcos(l.realAngle) * size;
    w->y = y - handRad * core.dir * eng::Dsin(l.realAngle) * size;
    w->angle = core.dir == 1 ? w->carry.gripAngle + l.realAngle : -w->carry.gripAngle + l.realAngle;
  }
  if (RigWeapon* w = weapon2.get()) {
    const Limb& l = Of(2);
    double s = 0;
    if (w->shake > 0) {
      // The jitter is bounded by half the remaining shake, so it fades as the count runs down.
      s = std::floor(eng::Random(w->shake / 2.0));
      w->shake -= 1;
    }
    const double r = w->carry.holdrad + handRad;
    w->xscale = core.dir;
    w->x = l.x + s + r * core.dir * eng::Dcos(l.realAngle + s);
    w->y = y + s - r * core.dir * eng::Dsin(l.realAngle + s);
    w->angle = core.dir == 1 ? w->carry.gripAngle + l.realAngle : -w->carry.gripAngle + l.realAngle;
  }
}

void BodyHands::HashState(StateHasher& h) const {
  BodyLegs::HashState(h);
  h.Value(handRad);
  h.Value(weapon1.handle().slot);
  h.Value(weapon2.handle().slot);
}

void BodyTail::OnEndFrame() {
  RigBody* body = Body();
  if (!body) return;
  const Character& core = body->Fighter();
  step += 1;
  xscale = core.xscale;
  PlaceOnAxis(*this, core, rad, -90, body->size);
  baseAngle = Ease(baseAngle, targetAngle, turnSpeed);
  // The target is mirrored by facing. A jump's 45, eased from 0 by 4 a frame, is reached in 12
  // frames, with a sway of 3 degrees on top.
  angle = core.angle + core.dir * baseAngle + 3 * std::sin(step * 0.1);
}

void BodyTail::HashState(StateHasher& h) const {
  BodyPart::HashState(h);
  for (double v : {rad, baseAngle, targetAngle, turnSpeed}) h.Value(v);
}

namespace {
template <class Part>
Part& MakePart(RigBody& body, eng::Instance& self) {
  Part& part = eng::Create<Part>(self.x, self.y);
  part.HangFrom(body, self);
  return part;
}

void RemoveWeapon(eng::Ref<RigWeapon>& held) {
  if (RigWeapon* w = held.get()) w->Destroy();
  held.reset();
}
}  // namespace

void RigBuild(RigBody& body, eng::Instance& self) {
  body.rig.head = MakePart<BodyHead>(body, self);
  body.rig.legs = MakePart<BodyLegs>(body, self);
  body.rig.hands = MakePart<BodyHands>(body, self);
  body.rig.tail = MakePart<BodyTail>(body, self);
  body.sheets = LookUpRigSheets();
}

void RigRemove(RigBody& body) {
  // The weapons go first because they are reached through the hands, which are destroyed below.
  if (BodyHands* hands = body.rig.hands.get()) {
    RemoveWeapon(hands->weapon1);
    RemoveWeapon(hands->weapon2);
  }
  if (BodyHead* head = body.rig.head.get()) head->Destroy();
  if (BodyLegs* legs = body.rig.legs.get()) legs->Destroy();
  if (BodyHands* hands = body.rig.hands.get()) hands->Destroy();
  if (BodyTail* tail = body.rig.tail.get()) tail->Destroy();
}

void PutInHand(BodyHands& hands, int hand, RigWeapon& weapon) {
  eng::Ref<RigWeapon>& slot = hand == 1 ? hands.weapon1 : hands.weapon2;
  // Putting back the weapon the hand already holds must not destroy it.
  if (slot.get() != &weapon) RemoveWeapon(slot);
  slot = weapon;
}
