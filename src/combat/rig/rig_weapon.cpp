/*
 * Runs the attacks made with weapons held by a jointed body. A windup starts a named hand move;
 * when that move is reported ended the swing begins and arms a timer on the front weapon, and the
 * timer makes the hitbox. The end of the swing clears the hitboxes and returns the body to its
 * thinking act. Weapon and hitbox refer to each other, so the end of either has to be handled on
 * the other's side. While a hitbox exists, its weapon repositions it at the end of the frame.
 */
#include "combat/rig/rig_weapon.h"

#include "combat/pig/character.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/limbs.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_body.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/math.h"

namespace {
constexpr double kPlayerHitboxReach = 16;
constexpr double kHitboxScale = 0.5;

void StartMove(BodyHands& hands, const std::array<HandMove, 2>& moves) {
  MoveHandToAngle(hands, 1, moves[0].angle, moves[0].speed, moves[0].dir);
  MoveHandToAngle(hands, 2, moves[1].angle, moves[1].speed, moves[1].dir);
}

// The name left in `mid` says which stage is under way; MoveEnded is given such a name and picks
// the next stage by it.
void StartTargetedMove(BodyHands& hands, const char* name) {
  hands.cycle = false;
  hands.target = true;
  hands.mid = name;
}
}  // namespace

void RigWeapon::OnCreate() {
  frameSpeed = 0;
  // Setup waits for the timer because the table row is chosen by the sprite, which the makers
  // below assign only after Create has returned.
  timer[kTimerSetup] = 1;
}

void RigWeapon::OnTimer(int index) {
  if (index == kTimerSetup) RigWeaponSetup(*this);
  // A hitbox that still exists blocks a second one. With no jointed owner to make it, the weapon
  // creates the hitbox directly.
  if (index != kTimerHitbox || hitbox) return;
  RigBody* body = RigBodyOf(owner);
  WeaponHitbox& made = body ? body->MakeWeaponHitbox(x, y) : eng::Create<WeaponHitbox>(x, y);
  made.weapon = *this;
  hitbox = made;
}

void RigWeapon::OnEndFrame() {
  WeaponHitbox* box = hitbox.get();
  if (!box) return;
  const RigBody* body = RigBodyOf(owner);
  const double reach = hit.rad + (body && body->PlayerDriven() ? kPlayerHitboxReach : 0);
  // The mirrored case reflects the angle across the vertical. With `angle` 0 and `hit.angle` 15, a
  // weapon facing right puts its hitbox at -15 degrees and a mirrored one at 195.
  const double h = xscale >= 0 ? angle - hit.angle : angle + 180 + hit.angle;
  box->x = x + eng::LengthDirX(reach, h);
  box->y = y + eng::LengthDirY(reach, h);
}

void RigWeapon::OnDestroy() {
  if (WeaponHitbox* box = hitbox.get()) box->Destroy();
}

void RigWeapon::HashState(StateHasher& h) const {
  for (double v : {carry.gripAngle, carry.holdrad, carry.range, hit.rad, hit.angle, swing.windupJump}) h.Value(v);
  for (const HandMove& m : swing.windup) h.Value(m.angle);
  for (const HandMove& m : swing.attack) h.Value(m.angle);
  for (int v : {shake, hit.delay}) h.Value(v);
  h.Value(hit.onAttack);
  h.Value(owner.handle().slot);
  h.Value(hitbox.handle().slot);
}

void WeaponHitbox::OnCreate() {
  EnemyStrike::OnCreate();
  timer[kTimerEnd] = -1;  // no time limit of its own
  SetSprite(SpriteIfAny("weapon_hitbox"));
  xscale = kHitboxScale;
  yscale = kHitboxScale;
  const Config* config = ConfigInstance();
  visible = config && config->dev;
}

void WeaponHitbox::OnDestroy() {
  // The weapon may hold a different hitbox by now, so the link is dropped only if it still names
  // this one.
  if (RigWeapon* w = weapon.get(); w && w->hitbox.get() == this) w->hitbox.reset();
}

void WeaponHitbox::HashState(StateHasher& h) const {
  EnemyStrike::HashState(h);
  h.Value(weapon.handle().slot);
}

RigWeapon& RigTakeWeapon(RigBody& body, eng::SpriteId picture) {
  Character& self = body.Fighter();
  RigWeapon& weapon = eng::Create<RigWeapon>(self.x, self.y);
  weapon.SetSprite(picture);
  weapon.frameSpeed = 0;
  weapon.owner = eng::Ref<eng::Instance>(self);
  // The sprite and owner are already in place, so setup needn't wait. It also stops the setup
  // timer, which would otherwise apply the row again a frame later and undo any changes made
  // since.
  RigWeaponSetup(weapon);
  body.hasWeapon = true;
  if (BodyHands* hands = body.rig.hands.get()) PutInHand(*hands, 2, weapon);
  return weapon;
}

RigWeapon& RigMakeWeapon(RigBody& body, int hand, eng::SpriteId picture, bool owned) {
  Character& self = body.Fighter();
  RigWeapon& weapon = eng::Create<RigWeapon>(self.x, self.y);
  weapon.SetSprite(picture);
  weapon.frameSpeed = 0;
  if (owned) weapon.owner = eng::Ref<eng::Instance>(self);
  if (BodyHands* hands = body.rig.hands.get()) PutInHand(*hands, hand, weapon);
  return weapon;
}

bool HandHasWeapon(const BodyHands& hands, int hand) {
  if (hand == 1) return hands.weapon1.get() != nullptr;
  if (hand == 2) return hands.weapon2.get() != nullptr;
  return hands.weapon1.get() || hands.weapon2.get();
}

bool RigHasWeapon(const RigBody& body) {
  const BodyHands* hands = body.rig.hands.get();
  return hands && HandHasWeapon(*hands);
}

RigWeapon* LeadWeapon(const BodyHands& hands) {
  RigWeapon* front = hands.weapon2.get();
  return front ? front : hands.weapon1.get();
}

void RigWindup(RigBody& body) {
  // Clearing also stops a hitbox timer left by an interrupted swing; otherwise it could run out
  // during the new windup and make a hitbox too early.
  ClearWeaponHitboxes(body);
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  StartTargetedMove(*hands, handmove::kWindup);
  // Empty-handed, the sweeps that run become the windup.
  if (const RigWeapon* w = LeadWeapon(*hands)) StartMove(*hands, w->swing.windup);
}

void RigAttack(RigBody& body) {
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  StartTargetedMove(*hands, handmove::kAttack);
  // The windup accepts a weapon in either hand, but the swing reads the front hand alone: a weapon
  // held only in the back hand winds up, then gets no swing angles and no hitbox.
  RigWeapon* w = hands->weapon2.get();
  if (!w) return;  // the front hand is at rest, so the swing ends at once
  WeaponCreateHitbox(*w);
  StartMove(*hands, w->swing.attack);
}

void MoveEnded(BodyLegs& pair, std::string name) {  // a copy: it is often the pair's own `mid`
  // Cleared before the next stage starts, because RigAttack writes the attack's name into the
  // hands' `mid`; clearing it afterwards would erase that name.
  pair.mid = handmove::kNone;
  RigBody* body = pair.Body();
  if (!body) return;
  body->lastMove = name;
  if (name == handmove::kWindup) {
    RigAttack(*body);
  } else if (name == handmove::kAttack) {
    ClearWeaponHitboxes(*body);
    SwitchToAct(*body, act::kThink);
  }
}

void WeaponCreateHitbox(RigWeapon& weapon) {
  // The delay keeps the first part of a swing harmless: with a delay of 15 the hitbox appears 15
  // frames after the swing starts.
  if (weapon.hit.onAttack && !weapon.hitbox) weapon.timer[RigWeapon::kTimerHitbox] = weapon.hit.delay;
}

void ClearWeaponHitboxes(RigBody& body) {
  BodyHands* hands = body.rig.hands.get();
  if (!hands) return;
  for (RigWeapon* w : {hands->weapon2.get(), hands->weapon1.get()}) {
    if (!w) continue;
    if (WeaponHitbox* box = w->hitbox.get()) box->Destroy();
    w->timer[RigWeapon::kTimerHitbox] = -1;
    w->hitbox.reset();
  }
}
