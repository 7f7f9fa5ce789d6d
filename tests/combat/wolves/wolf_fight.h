#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../pig/pig_fight.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/hugging_wolf.h"
#include "combat/wolves/pogo_wolf.h"
#include "core/globals.h"

namespace wolftest {

// A fight with the pig standing, and wolves made the way the forest's spawns make them.
class WolfFight : public pigtest::PigFight {
 public:
  EnemyWolf& Walker(double x) {
    EnemyWolf& wolf = eng::Create<EnemyWolf>(x, global.groundPos);
    wolf.ID = "axeThrower";
    wolf.depth = -30;
    return wolf;
  }
  EnemyWolf& Basic(double x) {
    EnemyWolf& wolf = eng::Create<EnemyWolf>(x, global.groundPos);
    wolf.ID = "basicWolf";
    return wolf;
  }
  EnemyWolf& Charger(double x) { return Runner<EnemyWolf>(x, "charger"); }
  EnemyWolfRat& Hugger(double x) { return Runner<EnemyWolfRat>(x, "humperWolf"); }
  EnemyWolfPogo& Pogo(double x) { return Runner<EnemyWolfPogo>(x, "pogoWolf"); }

  // Steps until `done` holds; the frames it took, or -1 within `limit`.
  template <class F>
  int StepUntil(F&& done, int limit = 600) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return n;
      sim->Step();
    }
    return done() ? limit : -1;
  }

  // The bites made while `frames` frames run, by the frame they appeared in.
  std::vector<int> BiteFrames(int frames) {
    std::vector<int> at;
    int newest = NewestId();
    for (int n = 0; n < frames; ++n) {
      sim->Step();
      sim->world().ForEach<EnemyStrike>([&](EnemyStrike& bite) {
        if (bite.Id() > newest) at.push_back(n);
      });
      newest = NewestId();
    }
    return at;
  }

  int NewestId() {
    int newest = 0;
    sim->world().ForEach<eng::Instance>([&](eng::Instance& i) { newest = std::max(newest, i.Id()); });
    return newest;
  }

  // The pig stands still and cannot be hurt, so the wolves' numbers alone show.
  void ToughPig() {
    Pig().maxHp = 1000;
    Pig().hp = 1000;
  }

 private:
  template <class T>
  T& Runner(double x, const std::string& id) {
    T& wolf = eng::Create<T>(x, global.groundPos);
    wolf.running = true;
    wolf.walking = false;
    wolf.canThrow = false;
    wolf.ID = id;
    return wolf;
  }
};

}  // namespace wolftest
