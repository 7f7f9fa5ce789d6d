#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../wolves/wolf_fight.h"
#include "combat/vehicles/vehicle.h"
#include "core/startup/config.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace vehicletest {

// A fight on a chosen level with the pig standing in the middle; wolves are sprite wolves
// standing in for riders where the rider's own kind does not matter.
class VehicleFight : public wolftest::WolfFight {
 public:
  void SetUp() override {}

  void StartOn(const std::string& level) {
    Start(kModeClassic, true, level);
    ToughPig();
    SetFamilySafe(false);
  }

  static void SetFamilySafe(bool on) { ConfigInstance()->familySafe = on; }

  // A wolf riding the vehicle, away from the pig.
  EnemyWolf& RiderOf(Vehicle& vehicle) {
    EnemyWolf& wolf = Walker(vehicle.x);
    wolf.waiting = 100000;  // stands still: the tests move it
    HookToVehicle(wolf, vehicle);
    return wolf;
  }

  static bool Unlocked(const std::string& id) {
    const AchievementRecord* record = AchievementById(id);
    return record && record->unlocked;
  }

  int Plays(eng::SoundId sound) const {
    const auto& log = sim->sounds();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const eng::SoundEvent& e) {
      return e.type == eng::SoundEvent::Type::Play && e.sound == sound;
    }));
  }
};

}  // namespace vehicletest
