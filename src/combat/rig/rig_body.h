#pragma once
#include <string>

#include "combat/rig/acts.h"
#include "engine/game_api.h"

class Character;
class BodyHead;
class BodyLegs;
class BodyHands;
class BodyTail;
class WeaponHitbox;
class StateHasher;

// The four parts that hang from a jointed body's core.
struct Rig {
  eng::Ref<BodyHead> head;
  eng::Ref<BodyLegs> legs;
  eng::Ref<BodyHands> hands;
  eng::Ref<BodyTail> tail;
};

// The sheets a jointed body's pieces are drawn from, looked up once as its parts are built.
struct RigSheets {
  eng::SpriteId tail = eng::kNoSprite, torsoFront = eng::kNoSprite, pants = eng::kNoSprite;
  eng::SpriteId shirts = eng::kNoSprite, hats = eng::kNoSprite, hair = eng::kNoSprite;
};

// What a jointed body is beside its fighter base: the parts, the looks, the act and the
// numbers its poses, weapons and routines read. The rig wolf and the rig-bodied pig both
// inherit it, so the parts, poses and drawing work on either.
class RigBody {
 public:
  virtual ~RigBody() = default;

  Rig rig;
  RigSheets sheets;
  double size = 1;                 // scales the parts' distances from the core and every piece
  double width = 1, height = 1;    // drawing scales: dir x size, size
  int shirt = -1, pants = -1;      // frames of the shirt and trouser sheets; -1 none
  int headDepth = 1;               // 1: head behind the torso's front; -1: in front of the shirt
  double lean = 20;                // tilt a walking body leans to, times its facing
  double walkSpeed = 3, runSpeed = 5, moveSpeed = 5;
  double kbMod = 1;                // knock-back travel and stun length multiplier
  std::string act = act::kMove;
  int wait = 0;                    // frames the act waits
  std::string lastMove = "none";   // the hands' last finished move
  int attackCount = 0;             // kicks or charges made
  bool hasWeapon = false;          // took a weapon into the front hand
  double hangle = 0;               // the head's drawing angle, worked out by the drawing
  eng::SpriteId weaponID = eng::kNoSprite;  // the weapon picture its kind takes

  // The fighter instance itself: position, tilt (its angle), facing, speeds and colour.
  virtual Character& Fighter() = 0;
  virtual const Character& Fighter() const = 0;
  // Flying from a blow, and the side the blow threw it to.
  virtual bool KnockedBack() const = 0;
  virtual int BlowSide() const = 0;
  // A hitbox for one of its weapons' swings, owned by the body.
  virtual WeaponHitbox& MakeWeaponHitbox(double x, double y) = 0;
  virtual bool Beheaded() const { return false; }
  // A player-driven body's weapon hitboxes sit 16 px further out.
  virtual bool PlayerDriven() const { return false; }
  // An item stuck in the body, drawn with the head at its place.
  virtual void DrawStuckItem(double /*headX*/, double /*headY*/) const {}
  // Drawn this much lower, all but the legs (the rig pig's idle bob).
  virtual double DrawnLift() const { return 0; }
  // The vehicle it rides, drawn behind the body or in front of it (before the front hand).
  virtual void DrawRiddenVehicle(bool /*inFront*/) const {}
  // Its vehicle draws what shows of it (the barrel: the head and hat); the body draws nothing.
  virtual bool DrawnByVehicle() const { return false; }

  void HashRig(StateHasher& h) const;
};

// The body an instance reference names, when it names a jointed body.
RigBody* RigBodyOf(const eng::Ref<eng::Instance>& core);
