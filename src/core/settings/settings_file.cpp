/*
 * Moves the player's settings and lifetime counters between the ini file and two places in memory,
 * the configuration record and the globals. Loading puts starting values in the globals, reads
 * both sections, then derives the blood kind, the leaderboard filter and the leaderboard table
 * from what was read. The full save writes stats and settings together, while the sound flags and
 * the sign-in keys have saves of their own; the sign-in keys are written only there. The
 * family-safe toggle changes the record first and then runs the full save.
 */
#include "core/settings/settings_file.h"

#include <string>

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/settings/settings_values.h"
#include "core/startup/config.h"
#include "core/startup/later.h"
#include "core/startup/services.h"
#include "core/text/translation.h"

namespace {

constexpr char kSettings[] = "settings";
constexpr char kStats[] = "stats";
// Far beyond any real count, and low enough that the start's +1 cannot overflow.
constexpr int kMaxCount = 1'000'000'000;
// The highest scheme number a stored p1scheme or p2scheme may keep; a stored 7 is clamped to 5.
constexpr int kLastScheme = 5;

// The load and the save both build their keys here, so slots 0 and 1 always meet at skin_0 and
// skin_1.
std::string SkinKey(int slot) { return "skin_" + std::to_string(slot); }

// Counts are whole and never below 0; an absurd number cannot overflow them.
int ReadCount(const eng::IniFile& ini, const char* section, const char* key, int fallback) {
  // A stored -3 becomes 0 and a stored 2.6 becomes 3.
  return ReadWhole(ini, section, key, fallback, 0, kMaxCount);
}

// A stored id that no language has would leave every text unfound, so the default stands in.
std::string ReadLanguage(const eng::IniFile& ini) {
  const std::string fallback = LanguageGetDefault();
  std::string id = ini.ReadText(kSettings, "language", fallback);
  // The id is checked against the registered languages, so they have to be registered before the
  // load, or a good id is replaced here.
  if (LanguageById(id)) return id;
  Log("Settings: language \"" + id + "\" is not registered; using " + fallback);
  return fallback;
}

void ReadSettingsHead(const eng::IniFile& ini, Config& config) {
  // Compared with 0, so any nonzero number counts as on; ReadFlag is stricter and takes only 1, so
  // a stored 2 is on here but off for adsEnabled.
  config.gpsAutoLogin = ini.ReadNumber(kSettings, "gpsAutoLogin", 1) != 0;
  config.gpsAskTimes = ReadCount(ini, kSettings, "gpsAskTimes", 0);
  config.rated = ini.ReadNumber(kSettings, "rated", 0) != 0;
  config.adsEnabled = ReadFlag(ini, kSettings, "adsEnabled", true);
  config.language = ReadLanguage(ini);
}

void ReadStats(const eng::IniFile& ini, Config& config) {
  // A double still holds every whole number up to this bound exactly, so clamped counters lose no
  // units.
  const double kMaxScore = 1e12;
  global.best = ReadBounded(ini, kStats, "bestFight", 0, 0, kMaxScore);
  global.best1hp = ReadBounded(ini, kStats, "best1hp", 0, 0, kMaxScore);
  global.runCount = ReadCount(ini, kStats, "runCount", 0);
  global.totalKills = ReadBounded(ini, kStats, "totalKills", 0, 0, kMaxScore);
  global.totalDeaths = ReadBounded(ini, kStats, "totalDeaths", 0, 0, kMaxScore);
  global.shotcounter = ReadWhole(ini, kStats, "shotcounter", 1, 1, kMaxCount);
  // Copies the count just loaded, so it has to stay after the totalDeaths read.
  config.lastAd = global.totalDeaths;
}

void ReadSettingsTail(const eng::IniFile& ini, Config& config) {
  for (int slot = 0; slot < 2; ++slot) config.skins[slot] = ini.ReadText(kSettings, SkinKey(slot), "default");
  config.level = ini.ReadText(kSettings, "level", kLevelForest);
  // Writes into the first entry in place, so padScheme must not be empty here; the record starts
  // with one entry.
  config.padScheme[0] = ReadWord(ini, kSettings, "scheme", "yxab", {"yxab", "shoulders + AB"});
  config.gjUser = ini.ReadText(kSettings, "gjUser", "");
  config.gjToken = ini.ReadText(kSettings, "gjToken", "");
  // Only a stored 1 means the tutorial is still to come; any other number means it was seen.
  global.tutorial = ReadFlag(ini, kSettings, "tutorial", true) ? 1 : 0;
  global.music = ini.ReadNumber(kSettings, "music", 1) != 0;
  global.sounds = ini.ReadNumber(kSettings, "sounds", 1) != 0;
  config.lastSkinDir = ini.ReadText(kSettings, "lastSkinDir", "");
  config.soundLevel = ReadBounded(ini, kSettings, "soundLevel", 0.7, 0, 1);
  // The default depends on config.web, so the platform flags have to be set before the settings
  // are read. A stored 1.5 becomes 1 whatever the platform.
  config.musicLevel = ReadBounded(ini, kSettings, "musicLevel", config.web ? 0.3 : 0.4, 0, 1);
  config.vsync = ReadWord(ini, kSettings, "vsync", "auto", {"auto", "on", "off"});
  config.cfgLastMode =
      ReadWord(ini, kSettings, "cfgLastMode", kModeClassic, {kModeClassic, kModeOneHp, kModeHundredWolves, kModeTimeAttack, kModeWolfball});
  // The chosen mode starts as the last one saved, after ReadWord has replaced an unknown name with
  // the classic mode.
  config.mode = config.cfgLastMode;
  config.familySafe = ReadFlag(ini, kSettings, "familySafe", false);
  config.fullScreen = ReadFlag(ini, kSettings, "fullScreen", false);
  config.cfgShakeEnabled = ReadFlag(ini, kSettings, "cfgShakeEnabled", true);
  config.cfgSteamName = ReadFlag(ini, kSettings, "cfgSteamName", true);
  config.schemes[0] = ReadWhole(ini, kSettings, "p1scheme", 2, 0, kLastScheme);
  config.schemes[1] = ReadWhole(ini, kSettings, "p2scheme", 1, 0, kLastScheme);
}

// Writes exactly 1 for on, the one number ReadFlag accepts as true.
void WriteFlag(eng::IniFile& ini, const char* key, bool value) { ini.WriteNumber(kSettings, key, value ? 1 : 0); }

// The list of best scores may be null; the two fixed bests and the counters are written all the
// same.
void WriteStats(eng::IniFile& ini) {
  ini.WriteNumber(kStats, "bestFight", global.best);
  ini.WriteNumber(kStats, "best1hp", global.best1hp);
  // A score of 0 is never written, so it cannot overwrite a stored best.
  if (const auto* scores = later::BestScores()) {
    for (const auto& [key, score] : *scores)
      if (score > 0) ini.WriteNumber(kStats, key, score);
  }
  ini.WriteNumber(kStats, "runCount", global.runCount);
  ini.WriteNumber(kStats, "totalKills", global.totalKills);
  ini.WriteNumber(kStats, "totalDeaths", global.totalDeaths);
  ini.WriteNumber(kStats, "shotcounter", global.shotcounter);
}

// Shared by the full save and the sound-only save, so both write the same two keys in the same
// form.
void WriteSoundFlags(eng::IniFile& ini) {
  ini.WriteNumber(kSettings, "music", global.music ? 1 : 0);
  ini.WriteNumber(kSettings, "sounds", global.sounds ? 1 : 0);
}

void WriteSettings(eng::IniFile& ini, const Config& config) {
  ini.WriteText(kSettings, "language", config.language);
  // An empty padScheme has no first entry to read, so the default word is stored instead.
  ini.WriteText(kSettings, "scheme", config.padScheme.empty() ? "yxab" : config.padScheme[0]);
  ini.WriteText(kSettings, "level", config.level);
  ini.WriteText(kSettings, "gjUser", config.gjUser);
  ini.WriteText(kSettings, "gjToken", config.gjToken);
  ini.WriteNumber(kSettings, "rated", config.rated ? 1 : 0);
  ini.WriteNumber(kSettings, "tutorial", global.tutorial);
  WriteSoundFlags(ini);
  ini.WriteText(kSettings, "leadFilter", config.leadFilter);
  ini.WriteText(kSettings, "cfgLastMode", config.cfgLastMode);
  ini.WriteText(kSettings, "vsync", config.vsync);
  ini.WriteNumber(kSettings, "soundLevel", config.soundLevel);
  ini.WriteNumber(kSettings, "musicLevel", config.musicLevel);
  // Scheme 0 (every input) is never kept, so the next start gets the last real choice.
  if (config.schemes[0] != 0) ini.WriteNumber(kSettings, "p1scheme", config.schemes[0]);
  if (config.schemes[1] != 0) ini.WriteNumber(kSettings, "p2scheme", config.schemes[1]);
  WriteFlag(ini, "adsEnabled", config.adsEnabled);
  WriteFlag(ini, "fullScreen", config.fullScreen);
  WriteFlag(ini, "familySafe", config.familySafe);
  WriteFlag(ini, "cfgShakeEnabled", config.cfgShakeEnabled);
  WriteFlag(ini, "cfgSteamName", config.cfgSteamName);
  for (int slot = 0; slot < 2; ++slot) ini.WriteText(kSettings, SkinKey(slot), config.skins[slot]);
  ini.WriteText(kSettings, "lastSkinDir", config.lastSkinDir);
}

}  // namespace

bool SettingsFileOpen(eng::IniFile& ini) {
  if (!eng::CurrentWorld()) {
    Log("Settings: no world, so no save folder");
    return false;
  }
  ini.Open(GameSaveFolder(), kSettingsFileName);
  return true;
}

void IniReadData() {
  // Set before the record is looked up, so the globals have starting values even when the load
  // stops below. The file's values then replace these, except kills and bestCombo, which are not
  // read from it and so start at 0.
  global.sounds = true;
  global.music = false;
  global.kills = 0;
  global.totalKills = 0;
  global.totalDeaths = 0;
  global.shotcounter = 1;
  global.bestCombo = 0;
  global.tutorial = 1;
  Config* config = ConfigInstance();
  if (!config) {
    Log("IniReadData: no configuration record");
    return;
  }
  eng::IniFile ini;
  SettingsFileOpen(ini);
  ReadSettingsHead(ini, *config);
  ReadStats(ini, *config);
  ReadSettingsTail(ini, *config);
  ini.Close();

  // These choices depend on loaded values, so they come after all three reads. For example, 3 runs
  // with 20 kills give the filter "me", while 3 runs with no kills still give "top 10".
  config->bloodParticles = config->familySafe ? global.bloodStars : global.blood;
  // A first run has no rank to centre the leaderboard on.
  config->leadFilter = (global.runCount == 0 || global.totalKills == 0) ? "top 10" : "me";
  // Any other level keeps the table the record already holds, which is the forest one by default.
  if (config->level == kLevelCity) config->leadTable = "lead_city_201901";
}

void IniSaveData() {
  const Config* config = ConfigInstance();
  eng::IniFile ini;
  // The record is tested first, so without one the file is not even opened and nothing is written.
  if (!config || !SettingsFileOpen(ini)) return;
  WriteStats(ini);
  WriteSettings(ini, *config);
  ini.Close();
}

// Needs no configuration record, because both flags live in the globals.
void IniSaveSoundSettings() {
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return;
  WriteSoundFlags(ini);
  ini.Close();
}

// IniSaveData leaves these two keys out, so a change to either field is kept only if this is
// called.
void IniSaveGpsSettings() {
  const Config* config = ConfigInstance();
  eng::IniFile ini;
  if (!config || !SettingsFileOpen(ini)) return;
  ini.WriteNumber(kSettings, "gpsAutoLogin", config->gpsAutoLogin ? 1 : 0);
  ini.WriteNumber(kSettings, "gpsAskTimes", config->gpsAskTimes);
  ini.Close();
}

bool FamilySafe(std::optional<bool> toggle) {
  Config* config = ConfigInstance();
  if (!config) return false;
  // Tests whether an argument was given, not what it says: FamilySafe(false) flips the setting
  // just as FamilySafe(true) does.
  if (toggle) {
    config->familySafe = !config->familySafe;
    IniSaveData();
    // The blood kind is not stored in the file, so it is worked out again here by the same rule as
    // in IniReadData.
    config->bloodParticles = config->familySafe ? global.bloodStars : global.blood;
  }
  return config->familySafe;
}

bool ShowBeheadings() {
  const Config* config = ConfigInstance();
  if (!config) return true;
  // A recording build shows beheadings even with the family-safe setting on.
  return !config->familySafe || config->record;
}
