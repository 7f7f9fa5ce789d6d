#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_api.h"

// Every enemy that enters a fight by its kind id comes through here. The kinds and the object
// behind each are one table (enemy_kinds.cpp); a row whose object is not built yet creates
// nothing, logs that once, and is counted all the same, so the waves run on unchanged.

// Creates the kind's object at (x, y) with its kind stamped in `ID`, tuned and dressed as that
// kind is; returns it.
using EnemyMaker = eng::Instance& (*)(const std::string& kind, double x, double y);
// How many of a row's own objects stand in the room now.
using InstanceCounter = int (*)();

struct EnemyKindRow {
  std::string_view kind;
  EnemyMaker make = nullptr;  // null: the kind's object is not built yet
  // Vehicles and the rocket only (they are no wolves): how many exist, and how many of those
  // count as enemies on the ship (a parrot before its first turn).
  InstanceCounter standing = nullptr;
  InstanceCounter countedAsEnemies = nullptr;
};

// Every kind id, in the order of the catalogue.
const std::vector<EnemyKindRow>& EnemyKindTable();
// The kind's row; an unlisted word gets the row of the default-dressed jointed wolf.
const EnemyKindRow& EnemyKindRowOf(std::string_view kind);

inline constexpr double kSpawnDefaultX = -128;

// The full spawn: logged, recorded in the scripted queue, pushed apart, extras rolled, created
// on the ground line, counted by the wave director. Null when the kind's object is not built.
eng::Instance* Spawn(const std::string& kind, double x = kSpawnDefaultX);
// The object alone, on the ground line, none of the factory's steps: what the director's slots
// create directly. Null when the kind's object is not built.
eng::Instance* CreateEnemyObject(const std::string& kind, double x);

// Enemies (dead ones too) whose `ID` is the kind.
int EnemyCount(const std::string& kind);
bool EnemyExists(const std::string& kind);
// How many of the kind's own vehicles (or rockets) exist; 0 for a wolf kind.
int KindStanding(std::string_view kind);
// Of those, the ones that count as enemies.
int KindCountedAsEnemies(std::string_view kind);

// What was asked of the factory, in order: the frame, the kind and the x it was created at.
struct SpawnRequest {
  long long frame = 0;
  std::string kind;
  double x = 0;
  bool operator==(const SpawnRequest&) const = default;
};
// Keeps every request in `sink` until called again with null (the golden wave tests).
void SpawnRecordTo(std::vector<SpawnRequest>* sink);
