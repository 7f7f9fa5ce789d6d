#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/records/achievement_record.h"
#include "core/records/item_record.h"
#include "core/records/level_record.h"
#include "core/records/skin_record.h"
#include "engine/backend.h"

// The game's shared state outside any object.
struct Globals {
  // Pause and the run.
  bool pause = false;
  bool paused = false;  // never set true; the scripted spawn queue tests it
  int runCount = 0;
  int shotcounter = 1;
  int afterAdTo = 3;
  // Counters of effects and spawns.
  int hitCounter = 0;
  int spawnCounter = 0;
  // The ground line (reset by the controller, then by each level).
  double groundPos = 0;
  double ground = 0;
  eng::Color cDarkPink{173, 67, 67};
  // The fight and the lifetime.
  double kills = 0;
  double killsSession = 0;
  int bestCombo = 0;
  bool wasRevived = false;
  bool scoreSaved = false;
  double totalKills = 0;
  double totalDeaths = 0;
  double best = 0;
  double best1hp = 0;  // carried unchanged in the settings file
  int tutorial = 1;
  // Sound: the legacy on/off flags and the counters of the rotating sound choices.
  bool music = false, sounds = true;
  int sfxCounterStrike = 0, sfxCounterPunch = 0, sfxCounterRawr = 0;
  // Particle systems and types; -1 until made.
  int ps = -1, psSuperFront = -1, psPlayerFront = -1, psBack = -1;
  int blood = -1, bloodStars = -1, smoke = -1, confeti = -1, puf = -1, sparks = -1, woodParts = -1;
  int feathers = -1, waterDrops = -1, leaves = -1, starSparks = -1, stars = -1, hearts = -1, dust = -1;
  // Catalogues built at start-up.
  std::vector<LevelRecord> levels;
  std::vector<SkinRecord> skins;
  std::vector<ItemRecord> items;
  std::map<std::string, AchievementRecord> achievements;
  std::vector<std::string> achievementList;  // ids in table order
  bool achievementsUnsaved = false;           // an unlock the settings file does not hold yet
  std::map<std::string, std::map<std::string, std::string>> leaderboards;
};

inline Globals global;

// Every world starts from fresh globals.
inline void ResetGlobals() { global = Globals{}; }
