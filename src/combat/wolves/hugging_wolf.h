#pragma once
#include <optional>

#include "combat/wolves/enemy_wolf.h"

class EnemyStrike;
class Player;

// The hugging wolf: hops at the pig and clings to its front or back; the pig throws it off
// with its next strike, and a thrown one bowls over the next wolf it meets. Clinging or
// thrown, it takes the bites meant for the pig.
class EnemyWolfRat : public EnemyWolf {
 public:
  static constexpr int kTimerWiggleEnd = 10;  // in place of the strike-id guard

  static void DeclareCollisions(eng::CollisionTable& collide);

  double attackJumpSpeed = -8, baseJumpSpeed = -4;  // counted down while hopping
  int idx = 600;  // its strike code once thrown
  double dmg = 1;
  bool wantsToAttack = true;
  bool onBack = false;  // on the pig's back rather than its front
  bool thrown = false;
  int playerLastDir = 1;
  int shakes = 0, maxShakes = 3;  // the pig's turns while on its back; turns to reach the front
  bool wiggle = false;
  bool isExplosive = false;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  std::optional<ShadowSpot> Shadow() const override { return ShadowOfSize(true); }
  void HashState(StateHasher& h) const override;

  bool Clinging() const { return hookedToPlayer && !thrown && !dead && !knockBack; }
  void TouchPig(Player& pig);
  void TouchWolf(EnemyWolf& other);
  void TouchBite(EnemyStrike& bite);
};

// Frees the wolf from its pig: no longer clinging, front or back.
void HuggerLetsGo(EnemyWolfRat& hugger);
// A bite that touches a clinging or thrown hugging wolf goes to it. True when one took it.
bool HuggerTakesBite(EnemyStrike& bite);
// The pig throws the wolf clinging to its front, by this frame's input, toward its strike side.
// False (and the link cleared) when that wolf is gone.
bool PlayerThrowHookedEnemy(Player& pig);
