#pragma once
#include <string>

#include "combat/pig/attack.h"
#include "engine/game_api.h"

class BodyHead;
class EnemyWolf;
class FireworkBuddy;
class Player;

// The forest's rocket: announced at the view's edge, it crosses the arena high twice, then
// attacks low until it blows up on the pig or a flung wolf. Struck off, its rider leaves it
// spinning into the next wolf. It moves by the built-in speed and direction.
class Firework : public Attack {
 public:
  static constexpr int kTimerEnd = 0;  // the rocket ends the frame after it blows up
  std::string ID = "rocketRider";
  int step = 0;  // grows twice a frame in flight, once after a collision
  int dirChanges = 0;  // turns made beyond the room's edges
  bool attackMode = false;  // the low passes have begun
  bool hadCollision = false;  // it hit something or was deflected
  bool destruct = false;  // it is blowing up
  int rotDir = 0;
  double rotSpeed = 5;  // degrees a frame once deflected
  eng::Ref<FireworkBuddy> buddy;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;

  // Its rider was struck off: it spins, nose up in the low passes, down in the high ones.
  void Deflect();
};

// The rocket blows up on behalf of `at` (a wolf's head it touched, or the ball game clearing
// the arena): booms, the end next frame, its rider thrown off.
void RocketWolfDestroy(Firework& rocket, const eng::Instance& at);
// A rocket touching the pig (the pig's own contact rule).
void RocketHitsPig(Firework& rocket, Player& pig);
// A rocket touching a wolf that is not its rider.
void RocketHitsWolf(Firework& rocket, EnemyWolf& wolf);
// A rocket touching a rig wolf's head, when the wolf flies from a blow or the rocket spins.
void RocketHitsHead(Firework& rocket, BodyHead& head);
// The whoosh's gain for a pig this far away, or none at 512 px or more.
std::optional<double> RocketWhooshGain(double distance);
