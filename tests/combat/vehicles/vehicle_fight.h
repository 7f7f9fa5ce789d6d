#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../rig/rig_fight.h"
#include "combat/vehicles/vehicle.h"
#include "core/startup/config.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace vehicletest {

// A fight on a chosen level with the pig standing in the middle, and rig wolves to ride.
class VehicleFight : public rigtest::RigFight {
 public:
  void SetUp() override {}

  void StartOn(const std::string& level) {
    Start(kModeClassic, true, level);
    ToughPig();
    SetFamilySafe(false);
  }

  static void SetFamilySafe(bool on) { ConfigInstance()->familySafe = on; }

  // A rig wolf riding the vehicle; it stands still when let go: the tests move it.
  BodyCore& RiderOf(Vehicle& vehicle) {
    BodyCore& wolf = Rig(kKindLadyWolf, vehicle.x);
    wolf.routine = RigRoutine::None;
    wolf.hSpeed = 0;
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
