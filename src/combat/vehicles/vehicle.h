#pragma once
#include <optional>
#include <string>

#include "combat/pig/attack.h"
#include "core/effects/shadow_caster.h"
#include "engine/game_api.h"

class Enemy;
class EnemyStrike;
class EnemyWolf;
class Player;

// Base of what wolves ride and of the ridden hazards. It is a strike itself, so the hit checks
// and the knock-back take it wherever a strike goes. Its rider is `owner`; speeds are px per
// frame, vertical speed downward positive.
class Vehicle : public Attack, public ShadowCaster {
 public:
  // Timer: the hit points are filled (and a swinging vehicle starts) a frame after creation.
  static constexpr int kTimerFill = 0;
  static constexpr long long kNoStrikeId = -1;

  eng::Ref<EnemyWolf> owner;      // the rider
  eng::Ref<EnemyWolf> lastOwner;  // the last wolf hooked to it, kept after it leaves
  bool dead = false;          // knocked down (only a parrot can be)
  double maxHp = 1, hp = 1;
  int dmgLevels = 3;       // crack stages of the picture
  double dmgPerLevel = 1;  // hit points per crack stage
  bool absorbHits = false;       // strikes aimed at the rider are taken here
  bool absorbFrontHits = true;   // false: a strike meeting it head-on is blocked without effect
  bool passKb = false;           // a strike taken here still knocks the rider back
  double kbMod = 1;              // factor on the rider's knock-back while it rides
  bool uppercutUnhook = false;   // an uppercut knocks the whole vehicle off its rider
  std::string dropItemId = "none";  // what flies off after such an uppercut
  long long lastHitId = kNoStrikeId;
  bool countAsEnemy = false;  // the wave director counts it as a living enemy
  bool autonomous = false;    // moves by itself; a weapon touching it knocks it down
  bool knocksPlayer = false;  // the pig can land on it
  bool drawsChar = false;     // draws its rider's head itself; the rider draws nothing
  bool front = false;         // drawn after the rider's body
  bool customDraw = false;    // draws itself; the shared drawing draws nothing
  bool drag = true;           // carries the rider; false: the rider carries it
  double hookLen = 36, hookDirBase = 90, hookDir = 90, hookAngle = 0;
  bool hitOthers = true;  // a swinging vehicle may knock other wolves
  bool unhookDestroysHitbox = false;
  bool knockable = false;  // riderless: a struck board becomes a weapon
  eng::Ref<EnemyStrike> hitbox;
  int hitboxDelay = 60, hitboxTimer = 0;  // frames without a hitbox before a new one
  int shake = 0;                          // frames of shaking left
  double hSpeed = 3, vSpeed = 0;
  double size = 1;     // scale of the ground shadow
  double groundY = 0;  // its own ground line
  eng::SpriteId shadowTop = eng::kNoSprite;  // shade over it while ridden
  int god = 0;  // a thrown-back bomb destroys it only at 0

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDestroy() override;
  // The shared drawing: only while nobody rides it (a rider draws its vehicle itself).
  void OnDraw() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

  bool Ridden() const;
  // The hook's direction by facing: the base while facing right, mirrored while facing left.
  void AimHook() { hookDir = dir == 1 ? hookDirBase : 180 - hookDirBase; }
};

// The rider link every enemy keeps: `vehicle` and `hookedToVehicle` (combat/wolves/enemy.h).

// Hooks the wolf to the vehicle as its rider.
void HookToVehicle(EnemyWolf& rider, Vehicle& vehicle);
// The hook between them: a dragged rider stands `hookLen` px from the vehicle toward its tilt +
// `hookDir`, turned to its tilt + `hookAngle` x `dir` and facing its way; a vehicle that the
// rider carries is put that far from the rider instead. The rider's update applies it.
void ApplyHook(Vehicle& vehicle, EnemyWolf& rider);
// Releases the wolf from its vehicle, which hops up riderless; without one only clears the link.
void UnhookFromVehicle(Enemy& rider);
// True while the wolf rides a vehicle that still exists.
bool RigHookedToVehicle(const Enemy& rider);

// True when the enemy's vehicle takes the strike, so that it must not hurt the enemy. A vehicle
// broken here is removed only after the whole call has run.
bool VehicleAbsorbsHit(Enemy& enemy, Attack& strike);
// A swinging vehicle knocks a wolf it touches out of the way.
void VehicleHitsAnotherEnemy(Enemy& enemy, Vehicle& vehicle);
// The vehicle itself is struck and flies off; the strike may be null. True when it took effect.
bool VehicleGetsHit(const Player* pig, const eng::Instance* strike, Vehicle& vehicle);
// The vehicle's picture, its cracks and its shade.
void VehicleDraw(const Vehicle& vehicle);
// The crack overlay's frame for these hit points, or none while undamaged.
std::optional<int> VehicleCrackFrame(const Vehicle& vehicle);
// A broken shield's four pieces, thrown away from the pig.
void ShieldSplode(Vehicle& shield);

// The side away from the nearest pig: -1 left of it, else 1 (also when there is none).
int SideAwayFromPig(const eng::Instance& from);

// Keeps the vehicle's one hitbox at (hx, hy) while it exists; otherwise counts down and makes
// a new one there once the count stands at 0.
void VehicleKeepHitbox(Vehicle& vehicle, double hx, double hy);
void VehicleDropHitbox(Vehicle& vehicle);
// Rolls along its direction at `speed` px a frame, falling onto its ground line.
void VehicleRoll(Vehicle& vehicle, double speed);
