#pragma once
#include <optional>

#include "combat/wolves/enemy.h"
#include "core/effects/shadow_caster.h"
#include "engine/game_api.h"

class ProjectileAxe;

// The one-sprite wolf: walks or runs at the pig, may throw its one axe, bites when close, is
// flung by blows and falls out of the room when dead. Its children keep its timers and drawing.
class EnemyWolf : public Enemy, public ShadowCaster {
 public:
  // Timers: the thrown axe's watch, end of the hit pose, end of the stun, the next bite, and
  // the ends of the two repeat guards.
  static constexpr int kTimerAxeWatch = 0, kTimerHitEnd = 1, kTimerStunEnd = 2, kTimerBiteReady = 3;
  static constexpr int kTimerHitIdClear = 10, kTimerHitCodeClear = 11;

  double attackDistance = 96;   // a running wolf stops this near and bites
  double rangedDistance = 344;  // a walking wolf stops this near and throws
  bool onStick = false, hookedToPlayer = false;
  double attackImageSpeed = 0.05;
  double distToPlayer = 999;
  double hSpeedRun = 7;
  double grav = 1;
  bool walking = true, running = false, throwing = false, attack = false;
  bool canThrow = true, canStrike = true;
  double gY = 0, baseGroundPos = 0;  // its own ground line, and the plain one
  eng::Ref<ProjectileAxe> ax;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

 protected:
  // The shadow under the wolf; a small wolf's is smaller.
  std::optional<ShadowSpot> ShadowOfSize(bool small) const;
};

// Where the wolf's pig stands; the room's centre stands in when it has none.
struct PigSpot {
  double x = 0, y = 0;
};
PigSpot PigSpotFor(const Enemy& wolf);
inline double PigXFor(const Enemy& wolf) { return PigSpotFor(wolf).x; }
// Takes the nearest pig when the wolf has none; refreshes the distance to it. Null when none.
Player* LookAtPig(EnemyWolf& wolf);
// True when `a`'s mask overlaps a standing plain wolf's other than itself.
bool OverlapsStandingPlainWolf(EnemyWolf& wolf);
// The rules of a body flying from a blow or falling dead, shared by every sprite wolf. The
// landing itself differs by kind.
void FlyFromBlow(EnemyWolf& wolf, bool stopAtWalls);
void FallDead(EnemyWolf& wolf, double gravity);
void ShowDeadBody(EnemyWolf& wolf);
// The ground-drop effect once and the removal below the room.
void FallOutOfRoom(EnemyWolf& wolf);
// Landing from a flight: dust, blood, thud; on its ground line, flight over.
void LandFromFlight(EnemyWolf& wolf);
// The end of a sprite wolf's frame: flying (with its kind's landing) or falling dead, the fall
// out of the room, and the bite.
void FlyFallAndBite(EnemyWolf& wolf, double deadGravity, void (*land)(EnemyWolf&));
// A bite 54 px in front once the bite frame passes; the next bite is armed.
void BiteWhenReady(EnemyWolf& wolf);
// Starts the bite in place.
void StartBite(EnemyWolf& wolf);
