/*
 * Paces the waves of a fight. OnCreate seeds the rolls, picks the starting counts and arms the
 * level's timer; from then on a tick arms the next one. In a tick the field is counted first,
 * because the warm-up steps and the cap read those counts, then the rolls are drawn, enemies are
 * sent and ScheduleNextTick sets the timer. A dead pig ends this chain, and SpawnStartLevelTick
 * can start it again.
 */
#include "flow/spawn_control.h"

#include "combat/pig/player.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "engine/keys.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_tables.h"
#include "flow/tutorial.h"
#include "flow/warmups.h"

namespace {
bool IsFightLevel(const std::string& level) {
  return level == kLevelForest || level == kLevelCity || level == kLevelPirateShip;
}

void RollTick(SpawnControl& d) {
  d.r1 = d.Roll(1);
  d.r2 = d.Roll(2);
  d.r3 = d.Roll(3);
  d.r5 = d.Roll(5);
}

// The pig is dead: silent until a revive starts the tick again. "paused": try again soon.
bool TickMayRun(SpawnControl& d, int timerIndex) {
  const Player* pig = eng::First<Player>();
  if (pig && pig->dead) return false;
  if (d.state == "paused") {
    d.timer[timerIndex] = SpawnControl::kPausedRetry;
    return false;
  }
  return true;
}

// The forest and the city count every wolf of the family, dead ones too, by the pig's side.
void CountLandField(SpawnControl& d) {
  // The sides include dead wolves, while enemyCount takes only the living from CountWolves: three
  // wolves on the right, one of them dead, give rightCount 3 and enemyCount 2. Without a pig both
  // sides stay 0.
  d.leftCount = d.rightCount = 0;
  if (const Player* pig = eng::First<Player>()) {
    eng::ForEach<EnemyWolf>([&](const EnemyWolf& wolf) { (wolf.x > pig->x ? d.rightCount : d.leftCount) += 1; });
  }
  d.flyerCount = KindStanding(kKindRocketRider);
  d.enemyCount = CountWolves();
}

// The ship counts only the living, and the vehicles that still count as enemies.
void CountShipField(SpawnControl& d) {
  int living = 0;
  d.leftCount = d.rightCount = 0;
  const Player* pig = eng::First<Player>();
  eng::ForEach<Enemy>([&](const Enemy& enemy) {
    if (enemy.dead) return;
    living += 1;
    if (pig) (enemy.x > pig->x ? d.rightCount : d.leftCount) += 1;
  });
  int vehicles = 0;
  for (const EnemyKindRow& row : EnemyKindTable()) vehicles += KindCountedAsEnemies(row.kind);
  d.enemyCount = living + vehicles;
  d.flyerCount = KindStanding(kKindRocketRider) + KindStanding(kKindPirateSwing) + KindStanding(kKindParrot);
}

void NoteStall(SpawnControl& d) {
  // Cycle and CycleAfterStall leave lastCycle one behind, which shows here as progress and resets
  // the stall count. Equal values mean that the warm-up stood still, which adds one check.
  if (d.cycle == d.lastCycle) {
    d.checks += 1;
  } else {
    d.lastCycle = d.cycle;
    d.checks = 0;
  }
}

// The forest's tick (and that of any level without its own) and the city's.
void LandTick(SpawnControl& d, bool city) {
  const int timerIndex = city ? SpawnControl::kTimerCityTick : SpawnControl::kTimerForestTick;
  if (!TickMayRun(d, timerIndex)) return;
  const Config* config = ConfigInstance();
  const bool record = config && config->record, dev = config && config->dev;
  CountLandField(d);
  RollTick(d);
  // Made equal before the warm-up, so NoteStall after it sees a difference only if this tick
  // advanced.
  d.lastCycle = d.cycle;
  // Cleared on each tick, so the table below runs only when the warm-up, or recording, sets it
  // again.
  d.oldSpawn = false;
  if (city) {
    WarmupCityMedium(d);
  } else if (record) {
    d.oldSpawn = true;
  } else if (!d.medium || dev) {
    WarmupEasy(d);
  } else {
    WarmupMedium(d);
  }
  NoteStall(d);
  d.maxWolves = !city && record ? 5 : MaxWolvesFor(d.spawns);
  if (d.oldSpawn && d.enemyCount < d.maxWolves) {
    if (city) {
      CitySpawnTable(d);
    } else {
      ForestSpawnTable(d);
    }
  }
  // ScheduleNextTick arms the timer that alarmIndex names, so this must be set first.
  d.alarmIndex = timerIndex;
  ScheduleNextTick(d);
  DifficultyCheck(d);
}

void ShipTick(SpawnControl& d) {
  if (!TickMayRun(d, SpawnControl::kTimerShipTick)) return;
  CountShipField(d);
  RollTick(d);
  // Here the stall is noted before the warm-up, so checks covers the earlier ticks: an advance in
  // one tick resets it in the next.
  NoteStall(d);
  d.maxWolves = MaxWolvesFor(d.spawns);
  if (!WarmUpPirates(d) && d.enemyCount < d.maxWolves) ShipSpawnTable(d);
  d.alarmIndex = SpawnControl::kTimerShipTick;
  ScheduleNextTick(d);
  DifficultyCheck(d);
}

void DeveloperSpawn(int pressed) {
  const double width = eng::TheWorld().SceneWidth();
  const eng::View& view = eng::SceneView();
  if (pressed == eng::key::Digit(1)) {
    if (eng::Instance* rocket = Spawn(kKindRocketRider, 128)) rocket->y = global.ground - 256;
  } else if (pressed == eng::key::Digit(2)) {
    Spawn(kKindRocketRider, width);
  } else if (pressed == eng::key::Digit(3)) {
    Spawn(kKindParrot, width);
    Spawn(kKindParrot, view.x - 235);
  } else if (pressed == eng::key::Digit(4)) {
    Spawn(kKindSwatWolf, view.x - 235);
    Spawn(kKindSwatWolf, view.x + view.w - 235);
  }
}
}  // namespace

void SpawnControl::OnCreate() {
  // Seeded from the world's generator without drawing from it, so nothing else shifts.
  const eng::RandomGenerator::State& world = eng::TheWorld().random().state();
  rolls.Seed(world[0] ^ (world[1] << 1) ^ world[2] ^ world[3]);
  Config* config = ConfigInstance();
  const std::string mode = config ? config->mode : kModeClassic;
  const std::string level = config ? config->level : kLevelForest;
  const bool record = config && config->record;
  tutorial = config && config->showTutorial;
  // In classic mode a best of 15 is easy, 35 is neither easy nor medium, and 60 is medium; the
  // forest's tick gives the first two the easy warm-up. A tutorial is easy at any best.
  easy = tutorial || global.best < 20;
  if (mode == kModeOneHp) {
    cycle = 10;
    easy = false;
    spawns = Roll(10);
  } else if (mode == kModeClassic) {
    medium = global.best > 50 && !easy;
  }
  if (record) checkFreq = 30;
  if (Mobile()) {
    checkFreq = 60;
    nextcooldown = cooldownfreq = 15;
  }
  // Set after the mode's own starting count, which it replaces; 100 gives a cap of 5 in
  // MaxWolvesFor.
  if (record) spawns = 100;
  alarmIndex = SpawnLevelTickTimer(level);
  if (config) {
    config->spreadSpaws = true;
    config->newSpawner = false;
  }
  const bool ballGame = config && config->game == kGameWolfball;
  const bool spawningOff = config && config->dev && !config->spawn;
  // SpawnLevelTickTimer names the forest's timer for a custom level too, so IsFightLevel is what
  // keeps such a level from starting waves here.
  if (!tutorial && !ballGame && !spawningOff && IsFightLevel(level)) timer[alarmIndex] = kFirstTickDelay;
  if (tutorial && SceneIs(kRoomGame) && !record) timer[kTimerTutorialStep] = kFirstTickDelay;
}

void SpawnControl::OnTimer(int index) {
  if (index == kTimerTutorialStep) {
    TutorialStep(*this);
  } else if (index == kTimerForestTick || index == kTimerCityTick) {
    LandTick(*this, index == kTimerCityTick);
  } else if (index == kTimerShipTick) {
    ShipTick(*this);
  }
}

void SpawnControl::OnKeyPress(int key) {
  const Config* config = ConfigInstance();
  if (config && config->dev) DeveloperSpawn(key);
}

void SpawnControl::HashState(StateHasher& h) const {
  // A field left out of this list cannot show in the hash. The generator's state goes in as well,
  // so two runs that differ only in their coming rolls are told apart.
  for (int v : {spawns, cycle, lastCycle, checks, walkerSpawn, runnerSpawn, flyerSpawn, pogoSpawn, maxWolves,
                nextcooldown, cooldownfreq, checkFreq, enemyCount, leftCount, rightCount, flyerCount, r1, r2, r3, r5,
                wreckingKnocks, alarmIndex, targetSet})
    h.Value(v);
  h.Value(lastSide);
  h.Value(oldSpawn);
  h.Text(difficulty);
  h.Value(rolls.state());
}

int SpawnLevelTickTimer(const std::string& level) {
  if (level == kLevelCity) return SpawnControl::kTimerCityTick;
  if (level == kLevelPirateShip) return SpawnControl::kTimerShipTick;
  return SpawnControl::kTimerForestTick;
}

void SpawnStartLevelTick(int frames) {
  const Config* config = ConfigInstance();
  const int tick = SpawnLevelTickTimer(config ? config->level : kLevelForest);
  eng::ForEach<SpawnControl>([&](SpawnControl& director) { director.timer[tick] = frames; });
}

int CountWolves() {
  int n = 0;
  eng::ForEach<EnemyWolf>([&](const EnemyWolf& wolf) { n += wolf.dead ? 0 : 1; });
  return n;
}

bool Cycle(SpawnControl& director, int threshold) {
  // enemyCount was taken at the start of the tick, so enemies sent since then are not in it.
  if (director.enemyCount > threshold) return false;
  director.lastCycle = director.cycle;
  director.cycle += 1;
  return true;
}

bool CycleAfterStall(SpawnControl& director, int limit) {
  // An empty field advances at once; the limit matters only while enemies live. With a limit of 5
  // and two alive, the advance waits until checks reaches 5.
  if (director.enemyCount > 0 && director.checks < limit) return false;
  director.lastCycle = director.cycle;
  director.cycle += 1;
  return true;
}

int MaxWolvesFor(int spawns) {
  // The bounds are exclusive: 34 spawns give 2, 35 give 3 and 300 give 6.
  if (spawns < 35) return 2;
  if (spawns < 70) return 3;
  if (spawns < 100) return 4;
  if (spawns < 300) return 5;
  return 6;
}

void DifficultyCheck(SpawnControl& director) {
  const Config* config = ConfigInstance();
  if (config && config->dev) {
    director.difficulty = "hard";
  } else {
    director.difficulty = director.spawns < 50 ? "easy" : director.spawns < 125 ? "medium" : "hard";
  }
}

void ScheduleNextTick(SpawnControl& director) {
  int wait = director.checkFreq;
  // The mark and its step both grow: from 20 and 20, a count of 21 brings a break and moves the
  // mark to 40, 41 moves it to 61 and 62 moves it to 83. Exactly 20 gives no break.
  if (director.spawns > director.nextcooldown) {
    wait = SpawnControl::kBreakFrames;
    director.nextcooldown += director.cooldownfreq;
    director.cooldownfreq += 1;
  }
  director.timer[director.alarmIndex] = wait;
}
