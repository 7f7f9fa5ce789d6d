// A scripted fight against every rig kind: each walks in (the skater rolls in on its board and
// is knocked off it), attacks with its weapon, is struck about by the pig's keys until it
// dies, and counts as a kill.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/vehicles/vehicle.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

class RigScriptedFight : public RigFight, public ::testing::WithParamInterface<const char*> {};

TEST_P(RigScriptedFight, TheWolfAttacksIsStruckAboutAndDies) {
  ToughPig();
  const std::string kind = GetParam();
  BodyCore& body = Rig(kind, Pig().x - 700);
  const eng::Ref<BodyCore> wolf = body;
  const double kills = global.kills;
  bool attacked = false;
  int lastStrike = -100;
  for (int frame = 0; frame < 6000 && wolf; ++frame) {
    attacked = attacked || body.act == act::kAttack || body.act == act::kCharge;
    const double gap = body.x - Pig().x;
    // A rider never attacks from its vehicle: the pig knocks it off first.
    const bool riding = RigHookedToVehicle(body);
    if ((attacked || riding) && !body.dead && std::abs(gap) < 130 && frame - lastStrike >= 6) {
      Tap(gap < 0 ? pigtest::Left : pigtest::Right);
      lastStrike = frame;
    } else {
      sim->Step();
    }
    if (body.dead) break;
  }
  ASSERT_TRUE(wolf);
  EXPECT_TRUE(attacked);
  EXPECT_TRUE(body.dead);
  EXPECT_DOUBLE_EQ(global.kills, kills + 1);
  // The dead wolf falls out of the view and is gone with its parts and weapons.
  ASSERT_GE(StepUntil([&] { return !wolf; }, 400), 0);
  EXPECT_EQ(sim->world().Count<BodyPart>(), 0);
  EXPECT_EQ(sim->world().Count<RigWeapon>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RigScriptedFight,
                         ::testing::Values("footballWolf", "pokeWolf", "grannyWolf", "policeWolf", "swatWolf",
                                           "tophatWolf", "ladyWolf", "woodCutter", "enemyFisherman", "swingingPirate",
                                           "pirateSword", "pirateCaptain", "skaterWolf", "chainsawWolf", "wreckingWolf",
                                           "someNewWolf"));

}  // namespace
