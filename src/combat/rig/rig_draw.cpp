/*
 * Draws a jointed body as a stack of separate sprites, later pieces covering earlier ones. The
 * full draw stores the head's angle in `hangle` before it draws any piece, and the head and hat
 * routines read it from there, so a caller that uses those two alone has to set it first. The
 * pieces share one helper that applies the body's width and height scales. The parts are held by
 * references that may be empty, so each is tested before it is read.
 */
#include "combat/rig/rig_draw.h"

#include "combat/pig/character.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_body.h"
#include "combat/rig/rig_weapon.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/affine.h"
#include "engine/draw.h"

namespace {

void Piece(eng::SpriteId sheet, int frame, double x, double y, double angle, const RigBody& body, eng::Color colour,
           double lift) {
  // A frame of -1 stands for a piece that isn't worn, as with `shirt` and `pants`, so it has to
  // stop here and not reach the sprite call.
  if (sheet == eng::kNoSprite || frame < 0) return;
  eng::DrawSpriteAt(sheet, frame, eng::Affine2::Joint(x, y + lift, angle, body.width, body.height), colour, 1);
}

// Every piece but the legs takes the body's lift.
void Piece(eng::SpriteId sheet, int frame, double x, double y, double angle, const RigBody& body, eng::Color colour) {
  Piece(sheet, frame, x, y, angle, body, colour, body.DrawnLift());
}

// Limb 1 is the back one and limb 2 the front one. Across and angle come from the limb, but y
// comes from the pair, so both limbs share one height.
void DrawLimb(const BodyLegs& pair, int k, const RigBody& body, eng::Color colour, double lift) {
  const Limb& l = pair.Of(k);
  Piece(pair.sprite, static_cast<int>(pair.frame), l.x, pair.y, l.realAngle, body, colour, lift);
}

void Weapon(const eng::Ref<RigWeapon>& held, const RigBody& body) {
  if (const RigWeapon* w = held.get()) {
    Piece(w->sprite, static_cast<int>(w->frame), w->x, w->y, w->angle, body, w->blend);
  }
}

}  // namespace

RigSheets LookUpRigSheets() {
  return {SpriteIfAny("sprite_tail"),   SpriteIfAny("sprite_torso_front"), SpriteIfAny("sprite_pants"),
          SpriteIfAny("sprite_shirts"), SpriteIfAny("sprite_hats"),        SpriteIfAny("sprite_face_features")};
}

void RigDrawHead(const RigBody& body) {
  const BodyHead* head = body.rig.head.get();
  if (!head) return;
  Piece(head->sprite, static_cast<int>(head->frame), head->x, head->y, body.hangle, body, body.Fighter().blend);
  body.DrawStuckItem(head->x, head->y);
}

void RigDrawHat(const RigBody& body) {
  const BodyHead* head = body.rig.head.get();
  if (!head) return;
  const RigSheets& sheets = body.sheets;
  const eng::Color colour = body.Fighter().blend;
  Piece(sheets.hair, head->hair, head->x, head->y, body.hangle, body, colour);
  const double hx = head->hatWiggle ? head->xprevious : head->x, hy = head->hatWiggle ? head->yprevious : head->y;
  Piece(sheets.hats, head->hat, hx, hy, body.hangle, body, colour);
}

void RigDrawBody(RigBody& body) {
  const Character& core = body.Fighter();
  const BodyHead* head = body.rig.head.get();
  const BodyLegs* legs = body.rig.legs.get();
  const BodyHands* hands = body.rig.hands.get();
  const BodyTail* tail = body.rig.tail.get();
  body.DrawRiddenVehicle(false);
  // Leaves before `hangle` is written, so the angle a vehicle has set for the head, as the barrel
  // does, isn't overwritten.
  if (body.DrawnByVehicle()) return;
  const RigSheets& sheets = body.sheets;
  const eng::Color colour = core.blend;
  // Any core xscale other than exactly 1 counts as mirrored: a head angle of 20 is then drawn at
  // -20.
  if (head) body.hangle = core.xscale == 1 ? head->angle : -head->angle;
  const bool headShown = head && !body.Beheaded();
  if (legs) DrawLimb(*legs, 1, body, colour, 0);
  if (hands) {
    DrawLimb(*hands, 1, body, colour, body.DrawnLift());
    Weapon(hands->weapon1, body);
  }
  if (tail) Piece(sheets.tail, 0, tail->x, tail->y, tail->angle, body, colour);
  Piece(core.sprite, static_cast<int>(core.frame), core.x, core.y, core.angle, body, colour);
  // The head is drawn at one of two depths, here or after the shirt. A `headDepth` other than 1 or
  // -1 would leave it out while the hair and hat still showed.
  if (headShown && body.headDepth == 1) RigDrawHead(body);
  Piece(sheets.torsoFront, 0, core.x, core.y, core.angle, body, colour);
  Piece(sheets.pants, body.pants, core.x, core.y, core.angle, body, colour);
  Piece(sheets.shirts, body.shirt, core.x, core.y, core.angle, body, colour);
  if (headShown && body.headDepth == -1) RigDrawHead(body);
  if (headShown) RigDrawHat(body);
  if (legs) DrawLimb(*legs, 2, body, colour, 0);
  body.DrawRiddenVehicle(true);
  if (hands) {
    // The front weapon goes down before its hand, so the hand covers the grip. The back pair runs
    // the other way, hand first.
    Weapon(hands->weapon2, body);
    DrawLimb(*hands, 2, body, colour, body.DrawnLift());
  }
}
