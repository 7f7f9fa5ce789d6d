#pragma once
#include "combat/rig/acts.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "engine/game_api.h"

class RigBody;

// Poses set every part of a jointed body at once.
void RigWalk(RigBody& body);
// Also sets the act "idle".
void RigIdle(RigBody& body);
// Also gives the body the vertical speed and moves it by half of it at once.
void RigJump(RigBody& body, double speed);
void RigLand(RigBody& body);

// Drops the hands' targeted move without reporting it.
void RigCancelHandMoves(RigBody& body);
// True unless the hands are in the middle of a windup or a swing.
bool ShouldResetToWalk(const RigBody& body);
void SwitchToAct(RigBody& body, const char* act, int wait = 0);

// The landing that ends a knock-back, for a rig wolf and the rig pig alike: dust, two splats of
// blood around `bloodY` where the blow did damage, then standing stunned for its stun time.
template <class Fighter>
void RigLandFromBlow(Fighter& body, double bloodY) {
  LandingDust(body.x, body.gY);
  if (body.kbWithDamage) {
    body.kbWithDamage = false;
    for (int side : {-1, 1}) {
      const double w = static_cast<double>(eng::IRandom(48)), h = static_cast<double>(eng::IRandom(24));
      AddBloodDecal(body.x + side * body.dir * w, bloodY + h);
    }
  }
  body.hSpeed = 0;
  body.kb = false;
  body.knockBack = false;
  body.angle = -5 * body.dir;
  SwitchToAct(body, act::kStun, body.stunTime);
}
