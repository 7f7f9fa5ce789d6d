#pragma once
// Plays a scripted run as a player who is never hurt and beats every enemy a fixed number of
// frames after it came: for the whole-run tests and the benchmark. The virtual clock runs at
// 60 frames a second, so the run's stopwatch reads the run's length.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "combat/pig/kills.h"
#include "combat/pig/player.h"
#include "combat/wolves/enemy.h"
#include "engine/headless/virtual_clock.h"
#include "engine/ref.h"
#include "engine/world.h"
#include "progress/fight_stats.h"

namespace scripted {

inline constexpr std::int64_t kFrameMicros = 16667;

class RunDriver {
 public:
  RunDriver(eng::World& world, eng::VirtualClock& clock, int clearAfter)
      : world_(world), clock_(clock), clearAfter_(clearAfter) {}

  // One frame: the pig kept safe, the clock moved on, the world stepped, the old enemies beaten.
  void Step() {
    Player* pig = safe_ ? world_.First<Player>() : nullptr;
    if (pig) {
      pig->canBeDamaged = false;
      pig->timer[Player::kTimerSafeEnd] = -1;
    }
    clock_.Advance(kFrameMicros);
    world_.Step();
    ClearOldEnemies();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  int cleared() const { return cleared_; }
  // The pig may be hurt again (a death in the middle of a run).
  void LetPigBeHurt() { safe_ = false; }

 private:
  void ClearOldEnemies() {
    const long long now = world_.FrameCount();
    std::vector<eng::Instance*> beaten;
    world_.ForEach<Enemy>([&](Enemy& enemy) {
      if (enemy.dead) return;
      const eng::Ref<Enemy> ref(enemy);
      auto known = std::find_if(ages_.begin(), ages_.end(), [&](const auto& seen) { return seen.first == ref; });
      if (known == ages_.end()) {
        ages_.emplace_back(ref, now);
      } else if (now - known->second >= clearAfter_) {
        beaten.push_back(&enemy);
      }
    });
    for (eng::Instance* enemy : beaten) {
      // Counted as combat counts a kill: the fight's count and the run's statistic.
      AddKill();
      RunStatIncrease("stat_total_kills");
      ++cleared_;
      enemy->Destroy();
    }
    std::erase_if(ages_, [](const auto& seen) { return !seen.first; });
  }

  eng::World& world_;
  eng::VirtualClock& clock_;
  int clearAfter_;
  int cleared_ = 0;
  bool safe_ = true;
  std::vector<std::pair<eng::Ref<Enemy>, long long>> ages_;
};

}  // namespace scripted
