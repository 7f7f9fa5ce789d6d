#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/state_hash.h"
#include "engine/game_api.h"
#include "engine/random.h"

class Spawner;

// A pause's or a hold's check, or an execute entry's operation, given the entry's argument.
using SpawnCall = std::function<bool(Spawner&, int)>;

enum class SpawnEntryType { kEnemy, kSettings, kPause, kHold, kExecute, kSet };
enum class SpawnSetting { kDelay, kCount, kPos, kLimit };
enum class SpawnSetType { kDefault, kLoop, kRandom };

// One step of a script.
struct SpawnEntry {
  SpawnEntryType type = SpawnEntryType::kEnemy;
  std::string id{};   // enemy: the kind
  std::string pos{};  // enemy: its side word; a "pos" setting: the new side word
  SpawnSetting target = SpawnSetting::kDelay;
  int value = 0;  // a setting's new value; a pause's frames left
  int delay = 0;  // a pause's frames as queued
  SpawnCall check{};  // a pause's (may be empty) or a hold's check; an execute entry's operation
  int arg = 0;
  std::vector<std::string> set{};  // a set's kinds
  SpawnSetType setType = SpawnSetType::kDefault;
  int count = 0;  // a set's spawns to make
};

// Side words of the script.
inline constexpr char kSideLeft[] = "left", kSideRight[] = "right", kSideSame[] = "same", kSideOther[] = "other",
                      kSideRandom[] = "random", kSideAuto[] = "auto";

// The scripted queue of the hundred-wolves and time-attack runs: one entry at the end of each
// frame, while the pig lives. It starts the run's stopwatch and shows how many of the planned
// wolves have come. While it is in charge the factory neither spreads spawns nor adds extras.
class Spawner : public eng::Instance, public HashedState {
 public:
  std::deque<SpawnEntry> spawnSet;  // head first
  int enemySpawnCount = 0;          // wolves the script plans
  int spawned = 0;                  // raised by every Spawn
  int count = 0;                    // live enemies this frame
  int delay = 0;                    // frames before the next entry runs
  int setDelay = 0;                 // the delay after every spawn
  int maxCount = 0;                 // cap on live enemies; 0 none
  std::string setPosition = kSideAuto;  // the side of set spawns
  std::string lastSetPos = kSideAuto;   // the default side of enemy entries queued from now on
  int setCounter = 0;                   // spawns of the current set
  std::string lastSpawnPos;             // "left" or "right"; empty before the first spawn
  double lastSide = -164;
  // The queue's own rolls (sides, random sets, pirate kinds), seeded from the world's.
  eng::RandomGenerator rolls;

  void OnCreate() override;
  void OnEndFrame() override;
  void OnDraw() override {}
  void OnDrawScreen() override;
  void HashState(StateHasher& h) const override;

  // A uniform whole number 0..n from the queue's rolls.
  int Roll(int n) { return static_cast<int>(rolls.IRandom(n)); }
};

// Builders: each appends one entry and returns it. A side left empty takes `lastSetPos`.
SpawnEntry& SpawnEnemy(Spawner& s, const std::string& kind, const std::string& side = {});
SpawnEntry& SpawnSetDelay(Spawner& s, int frames);
SpawnEntry& SpawnSetMaxCount(Spawner& s, int n);
SpawnEntry& SpawnSetLimit(Spawner& s, int n);
// Also the side of enemy entries queued after it.
SpawnEntry& SpawnSetPos(Spawner& s, const std::string& side);
SpawnEntry& SpawnPause(Spawner& s, int frames, SpawnCall check = {}, int arg = 0);
SpawnEntry& SpawnHold(Spawner& s, SpawnCall check, int arg);
SpawnEntry& SpawnExe(Spawner& s, SpawnCall operation, int arg = 0);
// Count -1: the list's length. Plans the list's length, whatever the count.
SpawnEntry& SpawnSequence(Spawner& s, std::vector<std::string> kinds, SpawnSetType type = SpawnSetType::kDefault,
                          int count = -1);

// Builds the mode's script ("pigvs100beta" or "timeattack"); any other mode leaves it empty.
void CreateSpawnList(Spawner& s, const std::string& mode);
// Developer mode: the script built so far is dropped for a delay of 0; the plan stays.
void SpawnDebugStart(Spawner& s);

// The x of a side word.
double CalcPos(Spawner& s, const std::string& side);
bool CheckEnemyCountLowerThan(Spawner& s, int n);
// The pirate kind that stands for a kind on the ship in the hundred-wolves run.
std::string EnemyIdOverride(Spawner& s, const std::string& kind);
// Carries out the entry; true when it is done.
bool SpawnerProcess(Spawner& s, SpawnEntry& entry);
