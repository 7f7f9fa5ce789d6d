/*
 * Fills one slot of a wave, such as runner, walker or flyer, with a kind that depends on the
 * current level. A slot either asks the factory's Spawn or creates the enemy through Direct and
 * does its own counting. Several slots then note in the director the spawn count at which they
 * were last used. Some city and ship slots send a runner instead while their special enemy is
 * already standing.
 */
#include "flow/spawn_slots.h"

#include "combat/wolves/enemy_wolf.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_control.h"

namespace {
enum class Level { Forest, City, Ship, Other };

Level CurrentLevel() {
  const Config* config = ConfigInstance();
  const std::string level = config ? config->level : kLevelForest;
  if (level == kLevelForest) return Level::Forest;
  if (level == kLevelCity) return Level::City;
  if (level == kLevelPirateShip) return Level::Ship;
  return Level::Other;
}

bool BallGame() {
  const Config* config = ConfigInstance();
  return config && config->game == kGameWolfball;
}

// A slot's own creation: none of the factory's steps; what it counts is the slot's.
enum class Count { Not, Plain, AsRunner };
eng::Instance* Direct(SpawnControl& director, const char* kind, double x, Count count) {
  eng::Instance* made = CreateEnemyObject(kind, x);
  if (count != Count::Not) director.spawns += 1;
  if (count == Count::AsRunner) director.runnerSpawn = director.spawns;
  return made;
}

// One of the kinds, by weight.
struct Weighted {
  const char* kind;
  int weight;
};
const char* Pick(SpawnControl& director, std::initializer_list<Weighted> kinds) {
  int total = 0;
  for (const Weighted& k : kinds) total += k.weight;
  // Roll includes its upper bound, hence total - 1. The city runners' weights 1, 2, 2, 2 give
  // rolls 0 to 6: a 4 loses 1, then 2, and the remaining 1 is below the third weight, so the lady
  // wolf comes.
  int roll = director.Roll(total - 1);
  for (const Weighted& k : kinds) {
    if (roll < k.weight) return k.kind;
    roll -= k.weight;
  }
  return kinds.begin()->kind;
}
}  // namespace

void SpawnRunner(SpawnControl& director, double x) {
  const Config* config = ConfigInstance();
  if (config && config->mode == kModeWolfball) {
    Spawn(Pick(director, {{kKindTophatWolf, 1}, {kKindGrannyWolf, 1}, {kKindLadyWolf, 1}, {kKindPoliceWolf, 1}}), x);
    return;
  }
  switch (CurrentLevel()) {
    case Level::City:
      Spawn(Pick(director, {{kKindGrannyWolf, 1}, {kKindTophatWolf, 2}, {kKindLadyWolf, 2}, {kKindPoliceWolf, 2}}), x);
      return;
    case Level::Ship:
      Spawn(Pick(director, {{kKindPirateSword, 2}, {kKindPirateCaptain, 1}}), x);
      return;
    case Level::Forest:
    // A level without runners of its own gets the forest's charger, while the walker, pogo, rat
    // and flyer slots create nothing there.
    case Level::Other:
      Direct(director, kKindCharger, x, Count::AsRunner);
      return;
  }
}

void SpawnWalker(SpawnControl& director, double x) {
  switch (CurrentLevel()) {
    case Level::Forest:
      // Drawn over the runners, which come in front of it.
      if (eng::Instance* walker = Direct(director, kKindAxeThrower, x, Count::Plain)) walker->depth = -30;
      break;
    case Level::City:
      // While a football wolf exists the slot sends a skater, so no second one comes from here.
      if (!EnemyExists(kKindFootballWolf)) {
        Spawn(Pick(director, {{kKindFootballWolf, 2}, {kKindPokeWolf, 1}}), x);
      } else {
        Spawn(kKindSkaterWolf, x);
      }
      break;
    case Level::Ship:
      // The parrot always enters from the left.
      if (KindStanding(kKindParrot) == 0) {
        Spawn(kKindParrot);
      } else {
        SpawnRunner(director, x);
      }
      break;
    case Level::Other:
      break;
  }
  // Noted after the creation: a forest walker at 12 spawns leaves both counts at 13.
  director.walkerSpawn = director.spawns;
}

void SpawnPogo(SpawnControl& director, double x) {
  switch (CurrentLevel()) {
    case Level::Forest:
      // Not counted here because the end of the function does it: 12 spawns give pogoSpawn 12 and
      // spawns 13. Counting in both places would add two.
      Direct(director, kKindPogoWolf, x, Count::Not);
      break;
    case Level::City:
      Spawn(kKindSwatWolf, x);
      break;
    case Level::Ship:
      Spawn(kKindPirateBarrel, x);
      break;
    case Level::Other:
      break;
  }
  director.pogoSpawn = director.spawns;
  director.spawns += 1;
}

void SpawnRat(SpawnControl& director, double x) {
  switch (CurrentLevel()) {
    case Level::Forest:
      Direct(director, kKindHumperWolf, x, Count::Plain);
      break;
    case Level::City:
      Spawn(kKindSkaterWolf, x);
      break;
    case Level::Ship:
    case Level::Other:
      break;
  }
}

void SpawnFlyer(SpawnControl& director, double x) {
  switch (CurrentLevel()) {
    case Level::Forest:
      Spawn(kKindRocketRider, x);
      break;
    case Level::City:
      // A second wrecking ball does not join a standing one, and the ball game gets none from this
      // slot; a runner takes its place.
      if (KindStanding(kKindWreckingBall) == 0 && !BallGame()) {
        Spawn(kKindWreckingBall, x);
      } else {
        SpawnRunner(director, x);
      }
      break;
    case Level::Ship:
      if (KindStanding(kKindPirateSwing) == 0 && !BallGame()) {
        Spawn(kKindPirateSwing, x);
      } else {
        SpawnRunner(director, x);
      }
      break;
    case Level::Other:
      break;
  }
  // Noted before the count goes up, unlike the walker's mark, and also when a runner filled the
  // slot.
  director.flyerSpawn = director.spawns;
  director.spawns += 1;
}

void SpawnGrannyWolf(SpawnControl& director, double x) {
  // Roll(3) gives 0 to 3, so one in four is a wood cutter, on any level.
  if (director.Roll(3) == 0) {
    Spawn(kKindWoodCutter, x);
  } else {
    Direct(director, kKindGrannyWolf, x, Count::AsRunner);
  }
}

void SpawnChainsawWolf(SpawnControl& director, double x) {
  switch (CurrentLevel()) {
    case Level::Forest:
      Spawn(kKindChainsawWolf, x);
      break;
    case Level::City:
      // In the city and on the ship x is not passed on, so the position is left to Spawn.
      Spawn(kKindSkaterWolf);
      break;
    case Level::Ship:
      Spawn(director.Roll(1) == 0 ? kKindPirateBarrel : kKindParrot);
      break;
    case Level::Other:
      break;
  }
  // This slot shares the runners' mark, so using it also moves the point at which a runner was
  // last noted.
  director.runnerSpawn = director.spawns;
}
