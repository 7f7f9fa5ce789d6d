#pragma once
#include <string>

#include "combat/pig/character.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class Player;
class Vehicle;

// What every enemy starts from, both the one-sprite wolves and the jointed ones. Vertical speed
// counts up for sprite wolves; the knock-back of a swung weapon writes it in the jointed sense.
class Enemy : public Character, public HashedState {
 public:
  // No last strike code: 0 is a real code (a shaken-off hugging wolf's hitbox).
  static constexpr int kNoStrikeCode = -1;
  static constexpr long long kNoStrikeId = -1;

  std::string ID = "axeThrower";  // kind id
  int ignoreHits = 0;             // every hit is refused while above 0
  bool needsSetup = true;
  eng::Ref<Player> pig;  // the pig this wolf goes for
  bool knockBack = false;  // a sprite wolf flies from a blow
  bool kb = false;         // jointed knock-back; a weapon's knock-back sets it on any wolf
  int kbDir = 0;
  bool kbWithDamage = false;
  bool hit = false, stun = false;
  int stunTime = 0;
  double kbSpeed = 0;  // px per frame across while flying or dead
  int shield = 0;      // armour points
  bool dropsHat = true;
  int hat = -1;  // frame of the hat sheet it wears; -1 none
  bool canDrop = false;  // carries an axe that a sideways blow knocks out
  bool canBeBeheaded = false, beheaded = false;
  int lastHitIndex = kNoStrikeCode;  // code of the pig's last strike that hit it
  long long lastHitId = kNoStrikeId;  // strike id of the last weapon or vehicle that hit it
  eng::Ref<eng::Instance> lastWeapon;  // the swung weapon that hit it last; one hit per swing
  int strikeCounter = 0;
  double deadRotAngle = 10;  // degrees per frame a dead wolf turns
  double deadDepth = 0;
  eng::SpriteId stuckProjectile = eng::kNoSprite;  // an item stuck in the wolf
  double stuckRad = 0, stuckAngle = 0, stuckXScale = 0, stuckYScale = 0, stuckAngleFix = 0;
  bool leaves = false;  // the ground-drop effect of its fall has played
  bool dance = false;
  int waiting = 0;  // frames it stands before acting
  bool ignorable = false;  // a weapon's knock-back found it with no hit points
  int step = 0;
  bool swingState = true;
  eng::Ref<Vehicle> vehicle;     // what it rides, or none
  bool hookedToVehicle = false;  // true while it rides

  void OnCreate() override;
  void HashState(StateHasher& h) const override;
};
