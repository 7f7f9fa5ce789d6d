#pragma once
#include "engine/game_api.h"

class EnemyWolf;
class Pow;

// The forest's overhanging branch, in front of everything. A wolf flung up into it from below
// is skewered; a little later the branch breaks and falls with it.
class Branch : public eng::Instance {
 public:
  static constexpr int kBreakDelay = 60;  // frames from the skewering to the break
  bool active = true;  // can still skewer
  bool hooked = false, broken = false;
  bool forceDraw = false;  // frozen in place by the fight's end
  int delay = kBreakDelay;
  double fallSpeed = 2;
  eng::Ref<Pow> pow;
  eng::SpriteId skewered = eng::kNoSprite;
  int skeweredFrame = 0;
  bool skeweredHead = false;  // a jointed wolf's head rather than a whole sprite wolf

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnDraw() override;
  void OnDrawEnd() override;
  void Skewer(EnemyWolf& wolf);
};
