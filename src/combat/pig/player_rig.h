#pragma once
#include <optional>
#include <string>

#include "combat/pig/player.h"
#include "combat/rig/rig_fighter.h"
#include "combat/rig/rig_weapon.h"

// The hitbox of a rig pig's swing: it hurts every pig but the one swinging it.
class WeaponHitboxPlayer : public WeaponHitbox {
 public:
  eng::Ref<Player> swinger;
};

// A fighter of online play built on the wolves' jointed body: the pig's hit points, safe
// frames and touches, with the rig's free walk, jump and weapon swings in place of the pig's
// body, controls and strikes. Dressed as the wolf kind in `kindId`. Vertical speed counts down.
class PlayerRig : public RigFighter<PlayerRig, Player> {
 public:
  static constexpr double kAcceleration = 0.5, kJumpSpeed = -8;

  std::string kindId = "ladyWolf";  // the wolf kind it is dressed as
  bool kb = false;  // flying from a blow until it lands
  int kbDir = 1;
  int stunTime = 0;
  bool kbWithDamage = false;
  bool onGround = false;
  int dust = 0;  // frames of skid dust left
  double baseAngle = 0, targetAngle = 0;
  bool smoothAngle = false;
  double iddleWiggle = 0;  // the idle bob, px added to the drawn height
  int idleStep = 0;
  bool leftCheck = false, rightCheck = false, spacePressed = false;
  bool firstStep = true;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnBeginFrame() override;
  void OnFrame() override;
  void OnEndFrame() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;

  void Dress();  // its kind's set-up, run by the dressing timer
  WeaponHitbox& MakeWeaponHitbox(double x, double y) override;
  bool PlayerDriven() const override { return true; }
  double DrawnLift() const override { return iddleWiggle; }

  // A wolf's strike hitbox, or another rig pig's swing: never its own.
  void TouchEnemyStrike(EnemyStrike& bite);

  bool beheaded = false;
};
