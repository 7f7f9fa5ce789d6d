// Weapons touching vehicles: a flier is knocked down by any weapon, a ridden vehicle that takes
// hits takes a swung one for its rider.
#include <gtest/gtest.h>

#include <string>

#include "../vehicles/vehicle_fight.h"
#include "combat/items/pogo_stick.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "core/globals.h"

namespace {

using vehicletest::VehicleFight;

// The fixture starts on the pirate ship level. The first test lets a weapon fly into a parrot in a
// real step, the second calls TouchVehicle by hand for each combination of states.
class WeaponVehicles : public VehicleFight {
 public:
  void SetUp() override { StartOn(kLevelPirateShip); }
};

TEST_F(WeaponVehicles, ALooseWeaponRisingThroughAParrotKnocksItDown) {
  VehicleParrot& parrot = eng::Create<VehicleParrot>(Pig().x + 300, 200);
  sim->Step();
  ASSERT_FALSE(parrot.dead);
  // Starts 20 px below the parrot and moves up 12 in one step, so the contact comes from the
  // weapon's own flight.
  PogoStick& stick = eng::Create<PogoStick>(parrot.x, parrot.y + 20);
  stick.direction = 90;
  stick.speed = 12;
  sim->Step();
  EXPECT_TRUE(parrot.dead);
}

// Rider, swing and broken state are set apart from each other, so each passing row differs from
// the hitting one in a single condition.
struct ShieldCase {
  std::string name;
  bool riding, swung, broken;
  double hpAfter;
  bool asksBreak;  // the weapon is to break at the end of the next frame
};

TEST_F(WeaponVehicles, ARiddenShieldTakesOnlyASwungWholeWeapon) {
  const ShieldCase cases[] = {
      {"a swung weapon costs the shield two points and breaks", true, true, false, 3, true},
      {"a weapon held still passes", true, false, false, 5, false},
      {"a broken weapon passes", true, true, true, 5, false},
      {"a shield nobody carries takes nothing", false, true, false, 5, false},
  };
  for (const ShieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new shield per row begins with 5 hit points once stepped, so a hit costing two leaves 3
    // and a pass leaves 5.
    VehicleShield& shield = eng::Create<VehicleShield>(Pig().x + 300, global.groundPos + 48);
    EnemyWolf& rider = RiderOf(shield);
    sim->Step();  // hit points filled
    // The rider is taken off but not destroyed, so the row tests the missing link and not a
    // missing wolf.
    if (!c.riding) UnhookFromVehicle(rider);
    PogoStick& weapon = eng::Create<PogoStick>(shield.x - 30, shield.y);
    weapon.inHand = true;
    weapon.damageEnemy = c.swung;
    weapon.broken = c.broken;
    // A weapon that passes must keep whatever break time it had, so the value is stored instead of
    // being assumed.
    const int untouched = weapon.timeToBreak;
    weapon.TouchVehicle(shield);
    EXPECT_EQ(shield.hp, c.hpAfter);
    EXPECT_EQ(weapon.timeToBreak, c.asksBreak ? 2 : untouched);
    // The rows share one fight. Shield, rider and weapon are removed and a step is run, so that
    // nothing from this row is touched in the next.
    for (eng::Instance* left : {static_cast<eng::Instance*>(&shield), static_cast<eng::Instance*>(&rider),
                                static_cast<eng::Instance*>(&weapon)}) {
      left->Destroy();
    }
    sim->Step();
  }
}

}  // namespace
