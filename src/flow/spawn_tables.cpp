/*
 * Chooses what one director tick sends and from which side, by testing the director's counts,
 * rolls and spawn total. A spawn total that is a positive multiple of 4 makes a group tick, on
 * which GroupTick alone runs. On other ticks six rules run in a fixed order, and several can fire
 * together. The slots keep the director's marks as they spawn, so the order of rules and of side
 * calls matters. The levels share all the rules and differ only in the LevelTable they pass in.
 */
#include "flow/spawn_tables.h"

#include "core/ids.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_control.h"
#include "flow/spawn_sides.h"
#include "flow/spawn_slots.h"

namespace {
using Slot = void (*)(SpawnControl&, double);

void SpawnLady(SpawnControl&, double x) { Spawn(kKindLadyWolf, x); }
void SpawnParrot(SpawnControl&, double x) { Spawn(kKindParrot, x); }

struct LevelTable {
  Slot groupOpener;  // a group tick's first spawn with r3 = 0
  Slot heavy;        // the second-line spawn: granny in the forest, runner elsewhere
  Slot lateFlyer;    // the flyer beyond 60 spawns
};

void GroupTick(SpawnControl& d, const LevelTable& level) {
  switch (d.r3) {
    case 0:
      level.groupOpener(d, OtherSide(d));
      if (d.r1 == 0) SpawnRat(d, OtherSide(d));
      break;
    case 1:
      if (d.flyerCount == 0 || (d.flyerCount == 1 && d.spawns > 100)) {
        SpawnChainsawWolf(d, OtherSide(d));
      } else {
        level.heavy(d, RandomSide(d));
        if (d.spawns > 50) level.heavy(d, LastSide(d, 256));
      }
      break;
    case 2:
      SpawnRunner(d, RandomSide(d));
      level.heavy(d, LastSide(d, 256));
      break;
    // Any other r3 sends nothing, so a group tick can pass without a spawn.
    default:
      break;
  }
}

void PogoRule(SpawnControl& d) {
  // With 15 spawns and the last pogo mark at 14, 14 + 1 < 15 fails and none comes; with the mark
  // at 13 one does.
  if (d.spawns % 5 == 0 && d.pogoSpawn + 1 < d.spawns) SpawnPogo(d, OtherSide(d));
}

void FlyerRule(SpawnControl& d) {
  // A gap of at least five is needed: with the mark at 12, 16 spawns fail and 17 pass.
  if (d.spawns <= 15 || d.spawns - d.flyerSpawn <= 4 || d.flyerCount != 0) return;
  if (d.r5 == 1 || d.r5 == 2) {
    SpawnFlyer(d, OtherSide(d));
  } else if (d.r5 == 4 && d.spawns > 150) {
    SpawnRunner(d, RandomSide(d));
  }
}

void EmptySideRules(SpawnControl& d) {
  if (d.leftCount == 0) {
    // A walkerSpawn of 0 lets the walker through early. At 1 spawn with mark 0 this rule sends a
    // walker, while the right-hand rule sends a runner.
    if (d.spawns - d.walkerSpawn > 2 || d.walkerSpawn == 0) {
      SpawnWalker(d, OtherSide(d));
      if (d.spawns > 20) SpawnRunner(d, OtherSide(d, 512));
    } else {
      SpawnRunner(d, OtherSide(d));
    }
  }
  if (d.rightCount == 0) {
    if (d.spawns - d.walkerSpawn > 2) {
      SpawnWalker(d, OtherSide(d));
    } else {
      SpawnRunner(d, OtherSide(d));
    }
  }
}

void BeyondForty(SpawnControl& d, const LevelTable& level) {
  // Multiples of 4 have gone to GroupTick, so this acts at 42, 46, 50 and so on. Odd totals leave
  // before the side is drawn.
  if (d.spawns <= 40 || d.spawns % 2 != 0) return;
  // Drawn and stored whatever the roll asks for.
  const double s = RandomSide(d);
  switch (d.r5) {
    case 0:
      if (d.spawns - d.pogoSpawn > 2) SpawnPogo(d, s);
      break;
    case 1:
      if (d.spawns - d.runnerSpawn <= 2) break;
      SpawnRunner(d, OtherSide(d));
      if (d.spawns <= 80) break;
      if (d.r1 == 0) {
        SpawnRunner(d, LastSide(d));
      } else {
        level.heavy(d, LastSide(d, 512));
      }
      break;
    case 2:
      if (d.spawns - d.flyerSpawn > 2 && d.flyerCount == 0) SpawnFlyer(d, OtherSide(d));
      break;
    case 3:
      SpawnRat(d, s);
      break;
    default:
      if (d.spawns - d.runnerSpawn > 2) SpawnRunner(d, OtherSide(d, 128));
      break;
  }
}

void BeyondSixty(SpawnControl& d, const LevelTable& level) {
  if (d.spawns <= 60 || d.r3 != 0) return;
  // Each branch spawns something; a recent runner only gives a flyer the first chance.
  if (d.spawns - d.runnerSpawn > 2) {
    SpawnRunner(d, OtherSide(d, 512));
    if (d.spawns > 80) SpawnRunner(d, OtherSide(d, 256));
  } else if (d.spawns - d.flyerSpawn > 2 && d.flyerCount == 0) {
    level.lateFlyer(d, OtherSide(d, 512));
  } else {
    SpawnRunner(d, OtherSide(d, 512));
  }
}

void BeyondHundred(SpawnControl& d, const LevelTable& level) {
  if (d.spawns <= 100 || d.r3 != 1) return;
  if (d.r2 == 0) {
    SpawnRunner(d, OtherSide(d, 512));
    SpawnRunner(d, OtherSide(d, 1024));
  } else {
    level.heavy(d, RandomSide(d));
  }
}

void RunTable(SpawnControl& d, const LevelTable& level) {
  // 0 % 4 is also 0, so the second test keeps a total of 0 out of the group tick.
  if (d.spawns % 4 == 0 && d.spawns > 0) {
    GroupTick(d, level);
    return;
  }
  PogoRule(d);
  FlyerRule(d);
  EmptySideRules(d);
  BeyondForty(d, level);
  BeyondSixty(d, level);
  BeyondHundred(d, level);
}
}  // namespace

// The braces fill groupOpener, heavy and lateFlyer in that order. All three have one type, so a
// swap would still compile.
void ForestSpawnTable(SpawnControl& director) { RunTable(director, {SpawnGrannyWolf, SpawnGrannyWolf, SpawnFlyer}); }
void CitySpawnTable(SpawnControl& director) { RunTable(director, {SpawnLady, SpawnRunner, SpawnFlyer}); }
void ShipSpawnTable(SpawnControl& director) { RunTable(director, {SpawnRunner, SpawnRunner, SpawnParrot}); }
