/*
 * Plays a script held as a queue of entries. The builder functions append entries, and OnEndFrame
 * works on the head alone, removing it once SpawnerProcess reports it done. An unfinished entry
 * stays at the head and is tried again on a later frame, keeping its progress in its own fields or
 * in setCounter. Each scripted spawn reloads delay from setDelay, and while delay is positive a
 * frame only counts it down. Sides, random sets and pirate kinds draw on the spawner's own
 * generator.
 */
#include "flow/spawner.h"

#include <algorithm>
#include <utility>

#include "combat/pig/player.h"
#include "combat/wolves/enemy.h"
#include "core/helpers/run_timer.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/enemy_factory.h"
#include "flow/game_flow.h"
#include "flow/levels.h"
#include "flow/spawn_lists.h"
#include "flow/spawn_sides.h"

namespace {
constexpr double kCounterScale = 0.5, kCounterInset = 16;

// Returns the stored entry so that a caller can still fill it in, as SpawnSetPos does. Later
// appends leave the reference valid, because a deque does not move its elements when it grows at
// an end; removing the entry ends it.
SpawnEntry& Queue(Spawner& s, SpawnEntry entry) {
  s.spawnSet.push_back(std::move(entry));
  return s.spawnSet.back();
}

SpawnEntry& Setting(Spawner& s, SpawnSetting target, int value) {
  SpawnEntry entry{.type = SpawnEntryType::kSettings, .target = target, .value = value};
  return Queue(s, std::move(entry));
}

int LiveEnemies() {
  int n = 0;
  eng::ForEach<Enemy>([&](const Enemy& enemy) { n += enemy.dead ? 0 : 1; });
  return n;
}

void UpdateSettings(Spawner& s, const SpawnEntry& entry) {
  switch (entry.target) {
    case SpawnSetting::kDelay:
      // The new delay also applies at once: after a value of 30, the next 30 running frames only
      // count down and the following entry runs on the 31st.
      s.setDelay = s.delay = entry.value;
      break;
    case SpawnSetting::kCount:
      s.maxCount = entry.value;
      break;
    case SpawnSetting::kPos:
      s.setPosition = entry.pos;
      break;
    case SpawnSetting::kLimit:  // queued by scripts, read by nothing
      break;
  }
}

// The count drops before it is tested, so a value of 3 ends on the third call, and 0 or 1 ends on
// the first without asking the check. A check that returns true ends the pause early.
bool PauseCheck(Spawner& s, SpawnEntry& entry) {
  entry.value -= 1;
  if (entry.value <= 0) return true;
  return entry.check && entry.check(s, entry.arg);
}

// The side word becomes an x only now, not when the entry was queued, so "same" and "other" follow
// the spawns made up to this point.
void SpawnAt(Spawner& s, const std::string& kind, const std::string& side) {
  Spawn(kind, CalcPos(s, side));
  s.delay = s.setDelay;
}

// Makes one spawn per call and returns true when the set is finished. An empty set finishes at
// once, which also keeps the random pick from rolling with a bound of -1.
bool Sequence(Spawner& s, SpawnEntry& entry) {
  if (entry.set.empty()) return true;
  std::string kind;
  if (entry.setType == SpawnSetType::kRandom) {
    kind = entry.set[static_cast<std::size_t>(s.Roll(static_cast<int>(entry.set.size()) - 1))];
  } else {
    // The first kind moves to the back and is then read from there: a, b, c becomes b, c, a and
    // gives a, and the next call gives b. A count above the list's length therefore wraps round.
    std::rotate(entry.set.begin(), entry.set.begin() + 1, entry.set.end());
    kind = entry.set.back();
  }
  SpawnAt(s, kind, s.setPosition);
  s.setCounter += 1;
  // At least one spawn, so a count of 0 cannot spawn for ever.
  return s.setCounter >= entry.count;
}
}  // namespace

void Spawner::OnCreate() {
  const eng::RandomGenerator::State& world = eng::TheWorld().random().state();
  // The seed is mixed from the world's state by reading it, without drawing a number from the
  // world's generator.
  rolls.Seed(world[0] ^ (world[1] << 2) ^ world[2] ^ world[3]);
  if (Config* config = ConfigInstance()) {
    config->spreadSpaws = false;
    config->newSpawner = true;
  }
  TimerStart(eng::Create<Timer>(0, 0), 0, 0);
}

// A dead pig freezes the whole script, delay included, but a missing pig does not. The live count
// is refreshed before the delay test, so it is current whenever the cap or a check reads it.
void Spawner::OnEndFrame() {
  const Player* pig = eng::First<Player>();
  if (pig && pig->dead) return;
  count = LiveEnemies();
  if (delay > 0) {
    delay -= 1;
    return;
  }
  if (spawnSet.empty()) return;
  // An operation run in here may append entries, but it must leave the head in place, since the
  // head is removed right after.
  if (SpawnerProcess(*this, spawnSet.front())) {
    spawnSet.pop_front();
    // Without this the next set would start with the old count and end too soon.
    setCounter = 0;
  }
}

void Spawner::OnDrawScreen() {
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  const std::string text = std::to_string(spawned) + "/" + std::to_string(enemySpawnCount);
  eng::DrawTextTransformed(kCounterInset, eng::SceneView().h - kCounterInset, text, kCounterScale, kCounterScale, 0);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void Spawner::HashState(StateHasher& h) const {
  for (int v : {enemySpawnCount, spawned, count, delay, setDelay, maxCount, setCounter}) h.Value(v);
  h.Value(spawnSet.size());
  h.Text(setPosition);
  h.Text(lastSpawnPos);
  h.Value(lastSide);
  h.Value(rolls.state());
}

// The kind and the default side are settled when the entry is queued, so a later SpawnSetPos does
// not move it, and a random pirate kind is rolled while the script is built.
SpawnEntry& SpawnEnemy(Spawner& s, const std::string& kind, const std::string& side) {
  s.enemySpawnCount += 1;
  SpawnEntry entry{.type = SpawnEntryType::kEnemy, .id = EnemyIdOverride(s, kind), .pos = side.empty() ? s.lastSetPos : side};
  return Queue(s, std::move(entry));
}

SpawnEntry& SpawnSetDelay(Spawner& s, int frames) { return Setting(s, SpawnSetting::kDelay, frames); }
SpawnEntry& SpawnSetMaxCount(Spawner& s, int n) { return Setting(s, SpawnSetting::kCount, n); }
SpawnEntry& SpawnSetLimit(Spawner& s, int n) { return Setting(s, SpawnSetting::kLimit, n); }

SpawnEntry& SpawnSetPos(Spawner& s, const std::string& side) {
  // Takes effect now for enemy entries still to be queued, while the entry below changes
  // setPosition, used by sets, only when the queue reaches it.
  s.lastSetPos = side;
  SpawnEntry& entry = Setting(s, SpawnSetting::kPos, 0);
  entry.pos = side;
  return entry;
}

SpawnEntry& SpawnPause(Spawner& s, int frames, SpawnCall check, int arg) {
  SpawnEntry entry{.type = SpawnEntryType::kPause, .value = frames, .delay = frames, .check = std::move(check), .arg = arg};
  return Queue(s, std::move(entry));
}

SpawnEntry& SpawnHold(Spawner& s, SpawnCall check, int arg) {
  SpawnEntry entry{.type = SpawnEntryType::kHold, .check = std::move(check), .arg = arg};
  return Queue(s, std::move(entry));
}

SpawnEntry& SpawnExe(Spawner& s, SpawnCall operation, int arg) {
  SpawnEntry entry{.type = SpawnEntryType::kExecute, .check = std::move(operation), .arg = arg};
  return Queue(s, std::move(entry));
}

SpawnEntry& SpawnSequence(Spawner& s, std::vector<std::string> kinds, SpawnSetType type, int count) {
  s.enemySpawnCount += static_cast<int>(kinds.size());
  // The length must be read before kinds is moved into the entry.
  const int spawns = count < 0 ? static_cast<int>(kinds.size()) : count;
  SpawnEntry entry{.type = SpawnEntryType::kSet, .set = std::move(kinds), .setType = type, .count = spawns};
  return Queue(s, std::move(entry));
}

void CreateSpawnList(Spawner& s, const std::string& mode) {
  // Only the plan is reset; entries already in the queue stay ahead of the new ones.
  s.enemySpawnCount = 0;
  if (mode == kModeTimeAttack) {
    TimeAttackSpawnList(s);
  } else if (mode == kModeHundredWolves) {
    PigVs100SpawnList(s);
  }
}

void SpawnDebugStart(Spawner& s) {
  const Config* config = ConfigInstance();
  if (!config || !config->dev) return;
  s.spawnSet.clear();
  SpawnSetDelay(s, 0);
}

double CalcPos(Spawner& s, const std::string& side) {
  if (side == kSideLeft) return LeftSide();
  if (side == kSideRight) return RightSide();
  if (side == kSideSame) return s.lastSide;
  // Right gives left and everything else gives right. The x test is an exact comparison, so it
  // matches only when lastSide equals the present right edge.
  if (side == kSideOther) return s.lastSpawnPos == kSideRight || s.lastSide == RightSide() ? LeftSide() : RightSide();
  if (side == kSideRandom) return s.Roll(1) == 0 ? LeftSide() : RightSide();
  // Words not handled above, "auto" among them, give 0.
  return 0;
}

bool CheckEnemyCountLowerThan(Spawner& s, int n) { return s.count <= n; }

std::string EnemyIdOverride(Spawner& s, const std::string& kind) {
  if (!GameModeIs(kModeHundredWolves) || !LevelIs(kLevelPirateShip)) return kind;
  const auto pick = [&s](std::vector<const char*> kinds) {
    return std::string(kinds[static_cast<std::size_t>(s.Roll(static_cast<int>(kinds.size()) - 1))]);
  };
  if (kind == kKindCharger) return kKindPirateSword;
  if (kind == kKindWreckingBall) return kKindPirateSwing;
  if (kind == kKindLadyWolf) return kKindPirateCaptain;
  if (kind == kKindAxeThrower || kind == kKindSkaterWolf) return kKindPirateBarrel;
  if (kind == kKindPogoWolf) return pick({kKindPirateCaptain, kKindPirateBarrel, kKindSwingingPirate});
  if (kind == kKindFootballWolf) return pick({kKindPirateCaptain, kKindPirateBarrel, kKindSwingingPirate, kKindParrot});
  return kind;
}

bool SpawnerProcess(Spawner& s, SpawnEntry& entry) {
  // At the cap nothing at the head runs, not even a setting or a pause's countdown. With a
  // maxCount of 4, four live enemies block the queue and three let it go on.
  if (s.maxCount != 0 && s.count >= s.maxCount) return false;
  switch (entry.type) {
    case SpawnEntryType::kEnemy:
      SpawnAt(s, entry.id, entry.pos);
      return true;
    case SpawnEntryType::kSettings:
      UpdateSettings(s, entry);
      return true;
    case SpawnEntryType::kPause:
      return PauseCheck(s, entry);
    case SpawnEntryType::kHold:
      // A hold has no time limit, so it needs a check: with an empty one it would block the queue
      // for good, where a pause would still run out.
      return entry.check && entry.check(s, entry.arg);
    case SpawnEntryType::kExecute:
      // The operation's result is ignored, so it runs just once.
      if (entry.check) entry.check(s, entry.arg);
      return true;
    case SpawnEntryType::kSet:
      return Sequence(s, entry);
  }
  return true;
}
