// A whole scripted fight against the forest's sprite wolves, run twice from the fixture's seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "combat/items/item_kinds.h"
#include "combat/vehicles/branch.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "progress/fight_stats.h"
#include "wolf_fight.h"

namespace wolftest {
namespace {

using eng::key::Left;
using eng::key::Right;
using eng::key::Down;
using eng::key::Up;

// What the fight showed at least once.
struct Seen {
  bool walked = false, thrown = false, bitten = false, clung = false, hopped = false;
  bool flung = false, hatOff = false, head = false, stick = false;
  int kills = 0, combo = 0;
  std::uint64_t hash = 0;
};

class WolfPackFight : public WolfFight {
 public:
  Seen Run() {
    Start(kModeClassic);
    ConfigInstance()->familySafe = false;
    // The forest's branch would skewer a wolf flung up past it; this fight is the wolves' own.
    sim->world().ForEach<Branch>([](Branch& branch) { branch.Destroy(); });
    Pig().maxHp = 200;
    Pig().hp = 200;
    const double width = sim->world().SceneWidth();
    Walker(60).hat = 4;
    Charger(width - 60).hat = 4;
    Basic(width - 200).hat = 4;
    Hugger(-40);
    Pogo(width + 10);
    Seen seen;
    int bitesBefore = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      Script(frame);
      sim->Step();
      Look(seen, bitesBefore);
    }
    seen.kills = static_cast<int>(global.kills);
    seen.hash = sim->StateHash();
    return seen;
  }

 private:
  // The pig strikes toward the nearest wolf within reach every 4 frames, and lets a hugging
  // wolf leap at it. Now and then it jumps first (air kicks) or ducks first (uppercuts).
  void Script(int frame) {
    Player& pig = Pig();
    const EnemyWolf* near = sim->world().Nearest<EnemyWolf>(pig.x, pig.y);
    if (!near || near->dead || std::abs(near->x - pig.x) > 180) return;
    const auto* hugger = dynamic_cast<const EnemyWolfRat*>(near);
    if (hugger && !hugger->Clinging() && !pig.hookedEnemy.get()) return;
    const int side = near->x < pig.x ? -1 : 1;
    if (frame % 48 == 0) {
      Tap(Up);
    } else if (frame % 48 == 24) {
      Tap(Down);
    } else if (frame % 4 == 0) {
      Tap(side == 1 ? Right : Left);
    }
  }

  void Look(Seen& seen, int& bitesBefore) {
    sim->world().ForEach<EnemyWolf>([&](EnemyWolf& w) {
      seen.walked = seen.walked || (w.walking && w.x != w.xprevious);
      seen.thrown = seen.thrown || w.ax.get() != nullptr;
      seen.clung = seen.clung || w.hookedToPlayer;
      seen.hopped = seen.hopped || (w.onStick && w.y < w.gY - 40);
      seen.flung = seen.flung || (w.knockBack && !w.dead);
    });
    const eng::SpriteId basket = SpriteIfAny("sprite_rig_basket");
    sim->world().ForEach<ProjectileAxe>([&](ProjectileAxe& item) { seen.hatOff = seen.hatOff || item.sprite == basket; });
    seen.head = seen.head || sim->Count<EnemyHead>() > 0;
    seen.stick = seen.stick || sim->Count<PogoStick>() > 0;
    const int bites = sim->Count<EnemyStrike>() - sim->Count<PogoBox>();
    seen.bitten = seen.bitten || bites > bitesBefore;
    bitesBefore = bites;
    if (const FightStats* stats = eng::First<FightStats>()) seen.combo = std::max(seen.combo, stats->comboMeter);
  }
};

TEST_F(WolfPackFight, WolvesWalkThrowBiteClingHopAndThePigKillsThem) {
  const Seen seen = Run();
  EXPECT_TRUE(seen.walked);
  EXPECT_TRUE(seen.thrown);
  EXPECT_TRUE(seen.bitten);
  EXPECT_TRUE(seen.clung);
  EXPECT_TRUE(seen.hopped);
  EXPECT_TRUE(seen.flung);
  EXPECT_TRUE(seen.hatOff);
  EXPECT_TRUE(seen.head);
  EXPECT_TRUE(seen.stick);
  EXPECT_GE(seen.kills, 3);
  // Every kill counts once in the run's statistics and every hit in the combo.
  EXPECT_DOUBLE_EQ(RunStatValue("stat_total_kills"), seen.kills);
  EXPECT_GE(RunStatValue("stat_total_hits"), seen.combo);
  EXPECT_GE(seen.combo, 2);
}

TEST_F(WolfPackFight, TwoRunsFromOneSeedEndInOneStateHash) {
  const Seen first = Run();
  const Seen second = Run();
  EXPECT_EQ(first.hash, second.hash);
  EXPECT_EQ(first.kills, second.kills);
}

}  // namespace
}  // namespace wolftest
