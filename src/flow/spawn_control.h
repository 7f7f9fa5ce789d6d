#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"
#include "engine/random.h"

// The wave director of a "classic" or "1hp" fight. It ticks on its level's timer: counts the
// field, runs the level's warm-up and, once that is over, the level's spawn table while fewer
// enemies live than the cap; then it sets the next tick, with a break of 300 frames whenever
// the spawn count passes a growing mark, and derives the difficulty the factory reads.
class SpawnControl : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerTutorialStep = 1, kTimerForestTick = 2, kTimerCityTick = 3, kTimerShipTick = 4;
  static constexpr int kFirstTickDelay = 60, kTutorialEndDelay = 30, kPausedRetry = 10, kBreakFrames = 300;

  bool tutorial = false, easy = false, medium = false;
  std::string difficulty = "easy";
  int alarmIndex = kTimerForestTick;  // the level's tick timer
  int spawns = 0;
  int cycle = 0, lastCycle = 0, checks = 0;  // the warm-up's cycle and its stall counter
  int walkerSpawn = 0, runnerSpawn = 0, flyerSpawn = 0, pogoSpawn = 0;
  int maxWolves = 4;
  int nextcooldown = 20, cooldownfreq = 20;
  int checkFreq = 60;
  int enemyCount = 0, leftCount = 0, rightCount = 0, flyerCount = 0;
  double lastSide = -164;  // the stored spawn edge
  int r1 = 0, r2 = 0, r3 = 0, r5 = 0;  // this tick's rolls
  bool oldSpawn = false;  // the warm-up is over
  int wreckingKnocks = 0;
  std::string state = "ready";
  // The tutorial: the set last made, and when the first came and how long they all took (ms).
  int targetSet = 0;
  double bloonStart = 0, bloonTime = 0;
  // The director's own rolls, seeded from the world's, so the waves do not shift with what the
  // enemies they send roll for themselves.
  eng::RandomGenerator rolls;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnKeyPress(int key) override;
  void OnDraw() override {}
  void HashState(StateHasher& h) const override;

  // A uniform whole number 0..n from the director's rolls.
  int Roll(int n) { return static_cast<int>(rolls.IRandom(n)); }
};

// The timer of the level's tick; the forest's for any level that has none of its own.
int SpawnLevelTickTimer(const std::string& level);
// Starts the current level's tick in `frames` frames.
void SpawnStartLevelTick(int frames);

// Run as the director, during its ticks.
// Living members of the sprite and jointed wolf family.
int CountWolves();
// Advances the warm-up when at most `threshold` enemies are counted.
bool Cycle(SpawnControl& director, int threshold = 0);
// Advances the warm-up once the tick has stalled `limit` times.
bool CycleAfterStall(SpawnControl& director, int limit);
// The cap on living enemies for a spawn count.
int MaxWolvesFor(int spawns);
// "easy" below 50 spawns, "medium" below 125, else "hard" (always "hard" in developer mode).
void DifficultyCheck(SpawnControl& director);
// The next tick: after a break once the count passes the mark, else after `checkFreq`.
void ScheduleNextTick(SpawnControl& director);
