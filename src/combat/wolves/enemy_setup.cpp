/*
 * Turns a kind id into the starting numbers, looks, vehicle and weapon of a fighter. For a jointed
 * body SetUpBody finds the row in a fixed table and applies its numbers and looks, then ArmBody
 * hands over the weapon and a small random speed bonus; a rig pig shares that path. Sprite wolves
 * skip the table and get a few flags by id. Some steps add to the current value instead of
 * replacing it, so running set-up twice on one body can stack them.
 */
#include "combat/wolves/enemy_setup.h"

#include <optional>
#include <vector>

#include "combat/pig/player_rig.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_weapon.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/body_core.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"

namespace {

// What a kind wears: frames of the sheets, and how its head carries the hat. Unset keeps.
struct Looks {
  // An empty cell is not the same as 0 or -1: those two are written to the body, while an empty
  // cell leaves its present value.
  std::optional<int> shirt{}, pants{}, hat{}, hair{}, hands{}, legs{}, headDepth{};
  std::optional<bool> dropsHat{}, hatWiggle{};
};

// How a kind is armed: it takes a weapon (one of the pictures, chosen evenly, with the speed
// bonus), or a weapon is made straight into its front hand (owned by it or not), or nothing.
enum class Arms { None, Take, Make, MakeOwned };

// The vehicle a kind rides from the start, made where it stands.
using VehicleMaker = Vehicle& (*)(double x, double y);
// Gives each vehicle class a plain function of one common signature, so a row can store its
// address and the vehicle is created only when a wolf is set up.
template <class Kind>
Vehicle& Make(double x, double y) {
  return eng::Create<Kind>(x, y);
}

// The table fills these fields by position, so their order matters: a field inserted in the middle
// shifts every cell after it.
struct RigKind {
  const char* id;
  std::optional<double> hp{}, walk{}, run{}, move{}, kbMod{};
  std::optional<RigRoutine> routine{};
  Arms arms = Arms::None;
  std::vector<const char*> pictures{};
  std::optional<double> hSpeed{}, depth{};
  Looks looks{};
  VehicleMaker rides = nullptr;
};

using R = RigRoutine;
using A = Arms;

// Built on the first call and kept from then on, which is why KindOf can return pointers into it.
// The police row, for example, reads as 6 hit points, walk, run and move speeds of 5, knock-back
// factor 0.9, and no routine.
const std::vector<RigKind>& Kinds() {
  static const std::vector<RigKind> kinds = {
      {kKindFootballWolf, 1, 3, {}, 3, {}, R::Footballer, A::Take, {"sprite_rig_ball"}, 3, -28, {.pants = 0}},
      {kKindPokeWolf, 1, 2, {}, 2, {}, R::Footballer, A::Take, {"sprite_rig_pokeball"}, 2, -28,
       {.shirt = 9, .pants = 7, .hat = 11, .hands = 1}},
      {kKindGrannyWolf, 4, 4, {}, 4, {}, {}, A::Make, {"sprite_rig_basket"}, {}, {},
       {.shirt = 2, .pants = 1, .hat = 3, .hands = 3, .legs = 2}},
      {kKindPoliceWolf, 6, 5, 5, 5, 0.9, {}, A::Take, {"sprite_weapon_baton"}, {}, {},
       {.shirt = 5, .pants = 3, .hat = 7, .hands = 4, .legs = 4}},
      {kKindSwatWolf, 6, 5, 5, 5, 1, {}, A::Take, {"sprite_weapon_baton"}, {}, -26,
       {.shirt = 5, .pants = 3, .hat = 7, .hands = 4, .legs = 4}, Make<VehicleShield>},
      {kKindTophatWolf, 6, 4, {}, {}, 0.9, {}, A::Take, {"sprite_weapon_stick"}, {}, {},
       {.shirt = 6, .pants = 4, .hat = 8, .hands = 5, .legs = 3}},
      {kKindLadyWolf, {}, 5, {}, {}, {}, {}, A::Take, {"sprite_weapon_purse"}, {}, {},
       {.shirt = 7, .pants = 5, .hat = 9, .hair = 1, .hands = 6, .legs = 5}},
      {kKindWoodCutter, 6, 5, {}, {}, 0.9, {}, A::Take, {"sprite_rig_axe"}, {}, {},
       {.shirt = 4, .pants = 0, .hat = -1, .hair = 0, .legs = 1}},
      {kKindEnemyFisherman, {}, 6, {}, {}, {}, {}, A::Take, {"sprite_weapon_fish"}, {}, {},
       {.shirt = 10, .pants = 7, .hat = 14, .hands = 0, .legs = 0, .headDepth = -1, .dropsHat = false, .hatWiggle = false}},
      {kKindSwingingPirate, {}, 6, {}, {}, {}, {}, A::Take, {"sprite_weapon_pirate_sword"}, {}, {},
       {.shirt = 10, .pants = 7, .hat = 14, .hands = 0, .legs = 0, .headDepth = -1, .dropsHat = false, .hatWiggle = false}},
      {kKindPirateSword, {}, 6, {}, {}, {}, {}, A::Take, {"sprite_weapon_pirate_sword", "sprite_rig_axe"}, {}, {},
       {.shirt = 10, .pants = 7, .hat = 14, .hands = 0, .legs = 0, .headDepth = -1, .dropsHat = false, .hatWiggle = false}},
      {kKindPirateCaptain, {}, 5, {}, {}, 0.9, {}, A::Take, {"sprite_weapon_telescope"}, {}, {},
       {.shirt = -1, .pants = 8, .hat = 13, .hair = 2, .hands = 0, .legs = 6, .headDepth = -1}},
      {kKindSkaterWolf, {}, 5.5, 8, {}, 1, R::Skater, A::None, {}, {}, -27, {.pants = 0, .hat = 10, .legs = 1, .dropsHat = false},
       Make<VehicleSkateboard>},
      {kKindChainsawWolf, 3, 3, 7, 6, {}, R::Chainsaw, A::MakeOwned, {"sprite_chainsaw"}, {}, {},
       {.shirt = 0, .pants = 0, .hat = 0, .hands = 1, .legs = 1}},
      {kKindWreckingWolf, {}, 5, {}, {}, {}, R::Vimsy, A::None, {}, {}, -26, {.shirt = 8, .pants = 6, .hat = 12, .dropsHat = false}},
  };
  return kinds;
}

// Compares the text of the ids in table order; the first match wins, and an id without a row gives
// null.
const RigKind* KindOf(const std::string& id) {
  for (const RigKind& kind : Kinds()) {
    if (id == kind.id) return &kind;
  }
  return nullptr;
}

// An empty value leaves the field untouched. The cast lets a cell of one number type fill a field
// of another.
template <class T, class U>
void Keep(T& field, const std::optional<U>& value) {
  if (value) field = static_cast<T>(*value);
}

// Shirt, pants and head depth belong to the body itself. The head, hands and legs are separate
// objects that may be absent, and then their cells are skipped.
void Dress(RigBody& body, const Looks& looks) {
  Keep(body.shirt, looks.shirt);
  Keep(body.pants, looks.pants);
  Keep(body.headDepth, looks.headDepth);
  if (BodyHead* head = body.rig.head.get()) {
    Keep(head->hat, looks.hat);
    Keep(head->hair, looks.hair);
    Keep(head->hatWiggle, looks.hatWiggle);
  }
  if (BodyHands* hands = body.rig.hands.get()) Keep(hands->frame, looks.hands);
  if (BodyLegs* legs = body.rig.legs.get()) Keep(legs->frame, looks.legs);
}

// A row without pictures arms nothing. A row with several picks between the first two only, so a
// third would never be used. Take merely records the picture in weaponID and leaves the taking to
// ArmBody, while the Make cases create the weapon here.
void Arm(RigBody& body, const RigKind& kind) {
  if (kind.pictures.empty()) return;
  const char* picture = kind.pictures.size() == 1 ? kind.pictures[0] : eng::Choose({kind.pictures[0], kind.pictures[1]});
  switch (kind.arms) {
    case Arms::Take: body.weaponID = SpriteIfAny(picture); break;
    case Arms::Make: RigMakeWeapon(body, 2, SpriteIfAny(picture), false); break;
    case Arms::MakeOwned:
      RigMakeWeapon(body, 2, SpriteIfAny(picture), true);
      // The weapon already in weapon1 is destroyed before its reference is cleared, because
      // afterwards nothing here could reach it.
      if (BodyHands* hands = body.rig.hands.get()) {
        if (RigWeapon* back = hands->weapon1.get()) back->Destroy();
        hands->weapon1.reset();
      }
      break;
    case Arms::None: break;
  }
}

// What the kind's row gives any jointed body; null for a word without a row, which gets the
// default pair of axes.
const RigKind* SetUpBody(RigBody& body, const std::string& id) {
  const RigKind* kind = KindOf(id);
  if (!kind) {
    const eng::SpriteId axe = SpriteIfAny("sprite_axe_rig");
    RigMakeWeapon(body, 1, axe, false);
    RigMakeWeapon(body, 2, axe, false);
    if (BodyHands* hands = body.rig.hands.get()) hands->frame = 0;
    return nullptr;
  }
  // Hit points, hSpeed and depth are set on the Character behind the rig, the other speeds on the
  // rig itself.
  Character& fighter = body.Fighter();
  Keep(fighter.hp, kind->hp);
  Keep(body.walkSpeed, kind->walk);
  Keep(body.runSpeed, kind->run);
  Keep(body.moveSpeed, kind->move);
  Keep(body.kbMod, kind->kbMod);
  Keep(fighter.hSpeed, kind->hSpeed);
  Keep(fighter.depth, kind->depth);
  Dress(body, kind->looks);
  return kind;
}

// The kind's weapon, taken with the speed bonus.
void ArmBody(RigBody& body, const RigKind& kind) {
  Arm(body, kind);
  // Without a weapon picture the body gets no speed bonus either.
  if (body.weaponID == eng::kNoSprite) return;
  RigTakeWeapon(body, body.weaponID);
  // One roll serves both speeds, so they shift together: with -0.1, a walk and move speed of 5
  // both become 4.9. The run speed gets no bonus.
  const double bonus = eng::Choose({0.1, -0.1, 0.2, 0.3});
  body.walkSpeed += bonus;
  body.moveSpeed += bonus;
}

// The axe thrower returns before the table lookup; otherwise an id without a row would be given
// the default pair of axes.
void SetUpRigKind(BodyCore& body) {
  if (body.ID == kKindAxeThrower) {
    body.depth -= 30;
    return;
  }
  const RigKind* kind = SetUpBody(body, body.ID);
  if (!kind) return;
  // Routine, hat dropping and the vehicle are applied here and not in SetUpBody, so a rig pig
  // dressed from the same row does not receive them.
  Keep(body.routine, kind->routine);
  Keep(body.dropsHat, kind->looks.dropsHat);
  // A second set-up keeps the vehicle it already rides.
  if (kind->rides && !RigHookedToVehicle(body)) HookToVehicle(body, kind->rides(body.x, body.y));
  ArmBody(body, *kind);
}

// An EnemyWolf starts out walking, so the charger has to clear that flag as well as set running.
// Ids other than these three change nothing.
void SetUpSpriteKind(EnemyWolf& wolf) {
  if (wolf.ID == kKindRocketRider) {
    wolf.canThrow = false;
  } else if (wolf.ID == kKindCharger) {
    wolf.running = true;
    wolf.walking = false;
    wolf.canThrow = false;
  } else if (wolf.ID == kKindAxeThrower) {
    wolf.depth -= 30;
  }
}

}  // namespace

// An id without a row still gets the default axes from SetUpBody, but no speed bonus, since
// ArmBody is skipped.
void RigPigSetup(PlayerRig& pig) {
  pig.setup = true;
  if (const RigKind* kind = SetUpBody(pig, pig.kindId)) ArmBody(pig, *kind);
}

// The result reflects needsSetup alone: an enemy that is neither a BodyCore nor an EnemyWolf is
// still marked as set up and returns true.
bool EnemySetup(Enemy& enemy) {
  if (!enemy.needsSetup) return false;
  enemy.setup = true;
  if (auto* body = dynamic_cast<BodyCore*>(&enemy)) {
    SetUpRigKind(*body);
  } else if (auto* wolf = dynamic_cast<EnemyWolf*>(&enemy)) {
    SetUpSpriteKind(*wolf);
  }
  return true;
}
