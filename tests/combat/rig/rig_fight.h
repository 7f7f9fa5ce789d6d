#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../wolves/wolf_fight.h"
#include "combat/hits/blow.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/poses.h"
#include "combat/rig/rig_weapon.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
#include "core/effects/blood_decals.h"
#include "core/globals.h"

namespace rigtest {

// A fight with the pig standing still and rig wolves made the way the spawners make them.
class RigFight : public wolftest::WolfFight {
 public:
  // A wolf of the kind, dressed at once as Spawn does.
  BodyCore& Rig(const std::string& kind, double x) {
    BodyCore& body = eng::Create<BodyCore>(x, global.groundPos);
    body.ID = kind;
    EnemySetup(body);
    return body;
  }
  // A wolf of the kind that dresses itself on its first timer.
  BodyCore& Undressed(const std::string& kind, double x) {
    BodyCore& body = eng::Create<BodyCore>(x, global.groundPos);
    body.ID = kind;
    return body;
  }

  // A blow of the code on the body from the side it throws it toward.
  static Blow BlowOn(const BodyCore& body, int code, int side, double dmg = 1) {
    Blow blow;
    blow.x = body.x - 20 * side;
    blow.y = body.y - 30;
    blow.code = code;
    blow.dir = side;
    blow.dmg = dmg;
    return blow;
  }

  BodyHands& Hands(BodyCore& body) { return *body.rig.hands.get(); }
  BodyLegs& Legs(BodyCore& body) { return *body.rig.legs.get(); }
  BodyHead& Head(BodyCore& body) { return *body.rig.head.get(); }
  RigWeapon* Front(BodyCore& body) { return Hands(body).weapon2.get(); }

  // Splats of blood lying on the ground now.
  int Splats() {
    int n = 0;
    sim->world().ForEach<Decals>([&](Decals& d) {
      for (const DecalSlot& slot : d.slots) n += slot.Free() ? 0 : 1;
    });
    return n;
  }

  // Steps one frame at a time until the body has landed from its spawn.
  void Landed(BodyCore& body) { ASSERT_GE(StepUntil([&] { return !body.firstLand; }, 60), 0); }
};

}  // namespace rigtest
