/*
 * Turns a kind id into an enemy in the room. Spawn does the full job: it notes the side, adjusts
 * the position, may add extras, and hands over to CreateEnemyObject, which looks up the kind's row
 * and calls its maker. The extras call CreateEnemyObject directly, so they skip the count and
 * cannot set off further extras.
 */
#include "flow/enemy_factory.h"

#include <cmath>
#include <set>

#include "combat/wolves/enemy.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "flow/spawn_control.h"
#include "flow/spawn_sides.h"
#include "flow/spawner.h"

namespace {
// Not owned: the sink must live until SpawnRecordTo is given null or another one.
std::vector<SpawnRequest>* record = nullptr;

double RoomWidth() { return eng::TheWorld().SceneWidth(); }

void NoteMissingObject(std::string_view kind) {
  static std::set<std::string, std::less<>> told;
  if (told.insert(std::string(kind)).second) Log("SPAWN: no object for \"" + std::string(kind) + "\" yet; none created");
}

void RecordInSpawners(int side) {
  eng::ForEach<Spawner>([&](Spawner& spawner) {
    spawner.lastSpawnPos = side > 0 ? "right" : "left";
    spawner.lastSide = side > 0 ? RightSide() : LeftSide();
    spawner.spawned += 1;
  });
}

// Now and then a second skater behind the other edge, or a second wrecking ball from the other
// side of the room; neither is counted.
void AddExtras(SpawnControl& director, const std::string& kind, double x) {
  if (kind == kKindSkaterWolf) {
    // Rolled before the other conditions are looked at, so each skater that gets here uses up one
    // roll. The asked-for skater does not exist yet, so EnemyExists sees only earlier ones.
    const bool roll = director.Roll(1) == 0;
    if (roll && !EnemyExists(kKindSkaterWolf) && (director.difficulty == "medium" || director.difficulty == "hard"))
      CreateEnemyObject(kKindSkaterWolf, OtherSide(director, 512));
  } else if (kind == kKindWreckingBall && director.difficulty == "hard" && director.Roll(2) == 0) {
    CreateEnemyObject(kKindWreckingBall, x < RoomWidth() / 2 ? RoomWidth() : 0);
  }
}
}  // namespace

eng::Instance* CreateEnemyObject(const std::string& kind, double x) {
  // Noted before the row is looked up, so requests that create nothing are recorded too.
  if (record) record->push_back({eng::TheWorld().FrameCount(), kind, x});
  const EnemyKindRow& row = EnemyKindRowOf(kind);
  if (!row.make) {
    NoteMissingObject(kind);
    return nullptr;
  }
  return &row.make(kind, x, global.groundPos);
}

eng::Instance* Spawn(const std::string& asked, double x) {
  Log("SPAWN: " + asked);
  // The exact middle counts as left. In a room 1000 wide, 1100 gives 1 and the default -128 gives
  // -1.
  const int side = x > RoomWidth() / 2 ? 1 : -1;
  RecordInSpawners(side);
  if (asked == kKindSkaterWolf) PlaySoundAtGain(sfx::kSkateRoll, 0.05);
  const std::string kind = asked == kKindPokeWolf && Release(kReleaseMervontis) ? kKindFootballWolf : asked;
  const Config* config = ConfigInstance();
  // Without a director there is nothing to push apart by, nor a difficulty, nor a count.
  SpawnControl* director = eng::First<SpawnControl>();
  if (director && config && !config->newSpawner) AddExtras(*director, kind, x);
  // Pushes outwards by 0, 32 or 64 in turn. With 5 spawns so far and x at -128 on the left, 5 % 3
  // = 2 moves it to -192.
  if (director && config && config->spreadSpaws) x += (director->spawns % 3) * 32 * side;
  // The barrel always rolls in from the right.
  if (kind == kKindPirateBarrel && x < RoomWidth() / 2) x = RoomWidth() + std::abs(x);
  eng::Instance* made = CreateEnemyObject(kind, x);
  if (director) {
    // Counted even when nothing was made. A barrel or swing spawns its rider through this function
    // while being made, so the rider is counted first and the pair adds two.
    director->spawns += 1;
    director->runnerSpawn = director->spawns;
  }
  return made;
}

int EnemyCount(const std::string& kind) {
  int n = 0;
  eng::ForEach<Enemy>([&](const Enemy& enemy) { n += enemy.ID == kind ? 1 : 0; });
  return n;
}

bool EnemyExists(const std::string& kind) { return EnemyCount(kind) > 0; }

int KindStanding(std::string_view kind) {
  const EnemyKindRow& row = EnemyKindRowOf(kind);
  return row.standing ? row.standing() : 0;
}

int KindCountedAsEnemies(std::string_view kind) {
  const EnemyKindRow& row = EnemyKindRowOf(kind);
  return row.countedAsEnemies ? row.countedAsEnemies() : 0;
}

void SpawnRecordTo(std::vector<SpawnRequest>* sink) { record = sink; }
