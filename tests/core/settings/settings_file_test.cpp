/*
 * Checks the settings file in both directions through a simulated game. Text planted before Boot
 * is judged by the Config and global values it produces, and values changed after Boot are judged
 * by the text that the writers leave or by a second read. Config and the global values belong to
 * the running process, not to a test's local variables, so a test first creates a GameSim, then
 * prepares language or file text, then boots, and reads Config last. Tables of cases cover first
 * starts and hand-edited lines, while single tests cover key order, damaged files, the family-safe
 * key and a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "core/text/translation.h"
#include "engine/services/ini_file.h"
#include "progress/stats_manager.h"
#include "support/game_sim.h"

namespace {

// A missing file gives the marker text instead of an empty optional, so a failed search prints
// something readable. A search that expects a key to be absent would also succeed on the marker,
// which is why such checks here sit beside one that expects a key to be present in the same text.
std::string SettingsText() { return GameSaveFolder().ReadText(kSettingsFileName).value_or("<missing>"); }

// Writes the settings file before the game boots, as an earlier run or the player left it.
void WriteSettings(sim::GameSim& game, const std::string& text) {
  // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
  // carries on.
  ASSERT_TRUE(game.world().services().files().WriteText(kSettingsFileName, text));
}

// Looks the instance up on each call, so it stays right after a second game has booted in the same
// test. The result is dereferenced at once, so call it after Boot.
Config& Cfg() { return *ConfigInstance(); }

// --- First start ----------------------------------------------------------------------------

struct FirstStartCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits or underscores.
  const char* name;
  // What the system reports, as opposed to the language field below, which is what the game is
  // expected to settle on.
  const char* osLanguage;
  bool web;
  const char* language;
  double musicLevel;
};

class FirstStart : public ::testing::TestWithParam<FirstStartCase> {};

// With no file written, each value checked here is a default or is derived from one. For example,
// the level "levelForest" leads to the board "lead_forest_201901".
TEST_P(FirstStart, NoFileGivesTheDefaults) {
  const FirstStartCase& c = GetParam();
  sim::GameSim game;
  // Has to come before Boot, because the boot is where the config picks its language when no file
  // names one.
  game.backend().headlessSystem().SetLanguage(c.osLanguage);
  BuildSettings build;
  build.web = c.web;
  game.Boot(build);
  const Config& config = Cfg();
  EXPECT_EQ(config.language, c.language);
  EXPECT_DOUBLE_EQ(config.musicLevel, c.musicLevel);
  EXPECT_DOUBLE_EQ(config.soundLevel, 0.7);
  EXPECT_EQ(config.level, "levelForest");
  EXPECT_EQ(config.mode, "classic");
  EXPECT_EQ(config.cfgLastMode, "classic");
  EXPECT_FALSE(config.familySafe);
  EXPECT_EQ(config.leadFilter, "top 10");
  EXPECT_EQ(config.leadTable, "lead_forest_201901");
  // Player one starts with scheme 2 and player two with scheme 1, so the two defaults are not
  // interchangeable.
  EXPECT_EQ(config.schemes, (std::array<int, 2>{2, 1}));
  EXPECT_EQ(config.padScheme[0], "yxab");
  EXPECT_EQ(config.vsync, "auto");
  EXPECT_EQ(config.skins, (std::array<std::string, 2>{"default", "default"}));
  // Four switches share one check, so a failure here does not tell which of them is off.
  EXPECT_TRUE(config.adsEnabled && config.gpsAutoLogin && config.cfgShakeEnabled && config.cfgSteamName);
  EXPECT_FALSE(config.fullScreen || config.rated);
  EXPECT_EQ(config.gpsAskTimes, 0);
  EXPECT_EQ(global.tutorial, 1);
  EXPECT_TRUE(global.music && global.sounds);
  EXPECT_EQ(global.shotcounter, 1);
  EXPECT_EQ(global.runCount, 1);  // this start counted
  // The particle type follows familySafe, which is off on a first start; the round trip below gets
  // the other type.
  EXPECT_EQ(config.bloodParticles, global.blood);
}

// Japanese is the row where the system language is not taken over and English steps in. The web
// row differs in its music level, 0.3 instead of 0.4, and shows that the system language counts in
// a browser build too.
INSTANTIATE_TEST_SUITE_P(
    Platforms, FirstStart,
    ::testing::Values(FirstStartCase{"english", "en", false, "en", 0.4}, FirstStartCase{"german", "de", false, "de", 0.4},
                      FirstStartCase{"arabic", "ar", false, "ar", 0.4},
                      FirstStartCase{"japanese", "ja", false, "en", 0.4},
                      FirstStartCase{"web", "pt", true, "pt", 0.3}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Round trip -------------------------------------------------------------------------------

// Every value the settings file keeps, set away from its default.
void SetEverything(Config& config) {
  config.language = "fr";
  config.padScheme[0] = "shoulders + AB";
  config.level = "levelCity";
  config.gjUser = "pig fan";
  config.gjToken = "t0k3n";
  config.rated = true;
  global.tutorial = 0;
  global.music = false;
  global.sounds = false;
  config.cfgLastMode = "1hp";
  config.vsync = "off";
  config.soundLevel = 0.3;
  config.musicLevel = 0.9;
  // Both numbers lie inside the range 1 to 5. A 0 would not do here, because it is not stored.
  config.schemes = {4, 5};
  config.adsEnabled = false;
  config.fullScreen = true;
  config.familySafe = true;
  config.cfgShakeEnabled = false;
  config.cfgSteamName = false;
  config.skins = {"pirate", "ninja"};
  config.lastSkinDir = "/home/player/outfits/";
  global.best = 321;
  global.best1hp = 45;
  global.runCount = 17;
  global.totalKills = 4321;
  global.totalDeaths = 88;
  global.shotcounter = 9;
}

// Saves unusual values, overwrites them in memory and reads them back. Without the overwriting, a
// read that did nothing would still pass.
TEST(SettingsFile, EveryKeySurvivesASaveAndARead) {
  sim::GameSim game;
  game.Boot();
  Config& config = Cfg();
  SetEverything(config);
  // One best above zero and one of exactly zero, so the text check at the end can tell that the
  // first gets a line and the second does not.
  eng::First<StatsManager>()->bestScores = {{"best_levelCity_classic", 77}, {"best_levelForest_1hp", 0}};
  IniSaveData();
  // Scramble what was saved, then read it back.
  config.language = "it", config.padScheme[0] = "yxab", config.level = "x", config.gjUser = config.gjToken = "";
  config.rated = false, global.tutorial = 1, global.music = global.sounds = true, config.cfgLastMode = "classic";
  config.vsync = "auto", config.soundLevel = config.musicLevel = 0.5, config.schemes = {1, 1};
  config.adsEnabled = true, config.fullScreen = false, config.familySafe = false, config.cfgShakeEnabled = true;
  config.cfgSteamName = true, config.skins = {"a", "b"}, config.lastSkinDir = "";
  global.best = global.best1hp = global.totalKills = 0, global.runCount = 0, global.shotcounter = 1;
  IniReadData();

  EXPECT_EQ(config.language, "fr");
  EXPECT_EQ(config.padScheme[0], "shoulders + AB");
  EXPECT_EQ(config.level, "levelCity");
  EXPECT_EQ(config.gjUser, "pig fan");
  EXPECT_EQ(config.gjToken, "t0k3n");
  EXPECT_TRUE(config.rated);
  EXPECT_EQ(global.tutorial, 0);
  EXPECT_FALSE(global.music || global.sounds);
  EXPECT_EQ(config.cfgLastMode, "1hp");
  // SetEverything never touches mode. The read fills it from cfgLastMode, so a restart resumes the
  // mode played last.
  EXPECT_EQ(config.mode, "1hp");
  EXPECT_EQ(config.vsync, "off");
  EXPECT_DOUBLE_EQ(config.soundLevel, 0.3);
  EXPECT_DOUBLE_EQ(config.musicLevel, 0.9);
  EXPECT_EQ(config.schemes, (std::array<int, 2>{4, 5}));
  EXPECT_FALSE(config.adsEnabled || config.cfgShakeEnabled || config.cfgSteamName);
  EXPECT_TRUE(config.fullScreen && config.familySafe);
  EXPECT_EQ(config.skins, (std::array<std::string, 2>{"pirate", "ninja"}));
  EXPECT_EQ(config.lastSkinDir, "/home/player/outfits/");
  EXPECT_EQ(global.best, 321);
  EXPECT_EQ(global.best1hp, 45);
  EXPECT_EQ(global.runCount, 17);
  EXPECT_EQ(global.totalKills, 4321);
  EXPECT_EQ(global.totalDeaths, 88);
  // The test never sets lastAd and the file has no key for it among those listed below; its 88
  // comes from the death count.
  EXPECT_EQ(config.lastAd, 88);
  EXPECT_EQ(global.shotcounter, 9);
  // Derived on read: stars for family-safe mode, a rank to centre on, the city's board.
  EXPECT_EQ(config.bloodParticles, global.bloodStars);
  // The file holds "top 10", yet the read yields "me" because there are best scores now. On a
  // first start, without any, the same field stays "top 10".
  EXPECT_EQ(config.leadFilter, "me");
  EXPECT_EQ(config.leadTable, "lead_city_201901");

  const std::string text = SettingsText();
  EXPECT_NE(text.find("best_levelCity_classic=77"), std::string::npos) << text;
  EXPECT_EQ(text.find("best_levelForest_1hp"), std::string::npos) << "a best of 0 is never written";
  EXPECT_NE(text.find("leadFilter=top 10"), std::string::npos) << "the filter is written, not read";
  EXPECT_EQ(text.find("gpsAutoLogin"), std::string::npos) << "the sign-in keys have their own writer";
}

// Finds the keys one after another, starting each search where the last one matched. A key that
// moved ahead of its predecessor is therefore reported as missing. Extra lines between two listed
// keys are tolerated.
TEST(SettingsFile, KeysAreWrittenInTheirOrder) {
  sim::GameSim game;
  game.Boot();
  IniSaveData();
  // The added newline lets the first line of the file match the same pattern as the others, which
  // all begin with a newline.
  const std::string text = "\n" + SettingsText();
  const char* order[] = {"[stats]",     "bestFight",   "best1hp",    "runCount",   "totalKills", "totalDeaths",
                         "shotcounter", "[settings]",  "language",   "scheme",     "level",      "gjUser",
                         "gjToken",     "rated",       "tutorial",   "music",      "sounds",     "leadFilter",
                         "cfgLastMode", "vsync",       "soundLevel", "musicLevel", "p1scheme",   "p2scheme",
                         "adsEnabled",  "fullScreen",  "familySafe", "cfgShakeEnabled", "cfgSteamName", "skin_0",
                         "skin_1",      "lastSkinDir"};
  std::size_t at = 0;
  for (const std::string key : order) {
    // The newline in front and the "=" behind pin the whole key: "scheme" cannot match inside
    // "p1scheme=", nor "level" inside "soundLevel=". A section header has no "=", so it must end
    // its line instead.
    const std::string line = "\n" + key + (key[0] == '[' ? "\n" : "=");
    const std::size_t found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order in" << text;
    // Steps past the leading newline and no further. In "\n[stats]\nbestFight=" the header matches
    // at 0 and the next search starts at 1, finding the newline at 8 that begins bestFight.
    // Skipping the whole match would start at 9 and lose that newline.
    at = found + 1;
  }
}

// The two writers run on a file that does not exist yet, so whatever is in it afterwards came from
// them.
TEST(SettingsFile, SingleGroupWritersWriteOnlyTheirKeys) {
  sim::GameSim game;
  game.Boot();
  Cfg().gpsAutoLogin = false;
  Cfg().gpsAskTimes = 3;
  global.music = false;
  IniSaveGpsSettings();
  IniSaveSoundSettings();
  eng::IniFile ini;
  ASSERT_TRUE(SettingsFileOpen(ini));
  // The fallback of -1 differs from each expected value, so a key that was never written cannot
  // pass as a stored 0.
  EXPECT_EQ(ini.ReadNumber("settings", "gpsAutoLogin", -1), 0);
  EXPECT_EQ(ini.ReadNumber("settings", "gpsAskTimes", -1), 3);
  EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 0);
  EXPECT_EQ(ini.ReadNumber("settings", "sounds", -1), 1);
  // These two also depend on Boot not saving by itself; a save during the start would put the
  // language and the stats section into the file.
  EXPECT_FALSE(ini.KeyExists("settings", "language"));
  EXPECT_FALSE(ini.SectionExists("stats"));
}

// The second save must leave the stored 3 and 4 alone, neither writing 0 nor dropping the keys.
// The read then replaces the session's zeros with them.
TEST(SettingsFile, SchemeZeroIsNeverStored) {
  sim::GameSim game;
  game.Boot();
  Cfg().schemes = {3, 4};
  IniSaveData();
  Cfg().schemes = {0, 0};  // every input, for one session only
  IniSaveData();
  IniReadData();
  EXPECT_EQ(Cfg().schemes, (std::array<int, 2>{3, 4}));
}

// --- Damaged and hand-edited files -----------------------------------------------------------

struct EditedCase {
  const char* name;
  const char* line;  // one line of the "settings" section
  // Run after Boot. It returns text so that numbers, switches and words can share one table and
  // one comparison.
  std::function<std::string()> read;
  const char* expected;
};

// Gives six decimals, so 0.7 becomes "0.700000". Whole numbers and switches convert to double
// first, so true becomes "1.000000".
std::string Num(double value) { return std::to_string(value); }

class HandEdited : public ::testing::TestWithParam<EditedCase> {};

TEST_P(HandEdited, ValueIsCheckedOnRead) {
  const EditedCase& c = GetParam();
  sim::GameSim game;
  // Spanish is neither the file's value nor the English fallback, so a rejected language visibly
  // ends at the system's own.
  game.backend().headlessSystem().SetLanguage("es");
  // The line always lands in the settings section; the counters of the stats section are checked
  // in a test of their own.
  WriteSettings(game, std::string("[settings]\n") + c.line + "\n");
  game.Boot();
  EXPECT_EQ(c.read(), c.expected);
}

// Numbers outside a range go to its nearest end: a sound level of 5 becomes 1, a scheme of 9
// becomes 5 and -3 becomes 0. Words, nan and inf are not usable numbers and give the default,
// while a fractional scheme is rounded, 2.6 to 3. Words must match a known one exactly, so "DE" is
// refused although "de" is a language. A switch is on for exactly 1: tutorial = 2 reads as off
// even though its default is on.
INSTANTIATE_TEST_SUITE_P(
    Values, HandEdited,
    ::testing::Values(
        EditedCase{"soundAbove", "soundLevel = 5", [] { return Num(Cfg().soundLevel); }, "1.000000"},
        EditedCase{"soundBelow", "soundLevel = -0.5", [] { return Num(Cfg().soundLevel); }, "0.000000"},
        EditedCase{"soundWord", "soundLevel = loud", [] { return Num(Cfg().soundLevel); }, "0.700000"},
        EditedCase{"soundNan", "soundLevel = nan", [] { return Num(Cfg().soundLevel); }, "0.700000"},
        EditedCase{"musicAbove", "musicLevel = 40", [] { return Num(Cfg().musicLevel); }, "1.000000"},
        EditedCase{"musicInfinite", "musicLevel = inf", [] { return Num(Cfg().musicLevel); }, "0.400000"},
        EditedCase{"schemeAbove", "p1scheme = 9", [] { return Num(Cfg().schemes[0]); }, "5.000000"},
        EditedCase{"schemeBelow", "p2scheme = -3", [] { return Num(Cfg().schemes[1]); }, "0.000000"},
        EditedCase{"schemeFraction", "p1scheme = 2.6", [] { return Num(Cfg().schemes[0]); }, "3.000000"},
        EditedCase{"schemeWord", "p2scheme = two", [] { return Num(Cfg().schemes[1]); }, "1.000000"},
        EditedCase{"padWord", "scheme = joystick", [] { return Cfg().padScheme[0]; }, "yxab"},
        EditedCase{"padShoulders", "scheme = shoulders + AB", [] { return Cfg().padScheme[0]; }, "shoulders + AB"},
        EditedCase{"vsyncWord", "vsync = sometimes", [] { return Cfg().vsync; }, "auto"},
        EditedCase{"vsyncOn", "vsync = on", [] { return Cfg().vsync; }, "on"},
        EditedCase{"modeWord", "cfgLastMode = godmode", [] { return Cfg().mode; }, "classic"},
        EditedCase{"modeKnown", "cfgLastMode = timeattack", [] { return Cfg().mode; }, "timeattack"},
        EditedCase{"familySafeTwo", "familySafe = 2", [] { return Num(Cfg().familySafe); }, "0.000000"},
        EditedCase{"fullScreenWord", "fullScreen = yes", [] { return Num(Cfg().fullScreen); }, "0.000000"},
        EditedCase{"languageUnknown", "language = xx", [] { return Cfg().language; }, "es"},
        EditedCase{"languageCase", "language = DE", [] { return Cfg().language; }, "es"},
        EditedCase{"languageKnown", "language = it", [] { return Cfg().language; }, "it"},
        EditedCase{"tutorialHuge", "tutorial = 1e300", [] { return Num(global.tutorial); }, "0.000000"},
        EditedCase{"tutorialTwo", "tutorial = 2", [] { return Num(Cfg().showTutorial); }, "0.000000"},
        EditedCase{"tutorialOne", "tutorial = 1", [] { return Num(Cfg().showTutorial); }, "1.000000"},
        EditedCase{"pirateBoard", "level = levelPirateShip", [] { return Cfg().leadTable; }, "lead_forest_201901"}),
    [](const auto& info) { return std::string(info.param.name); });

// The cap of a billion leaves room below the int limit of about 2.147 billion, so counting this
// start on top cannot wrap. The lower bounds differ: the shot counter starts at 1, the kills at 0.
TEST(SettingsFile, AbsurdCountersCannotOverflow) {
  sim::GameSim game;
  WriteSettings(game, "[stats]\nrunCount = 1e30\nshotcounter = -5\ntotalKills = -10\n");
  game.Boot();
  EXPECT_EQ(global.runCount, 1'000'000'000 + 1);  // held at the cap, then this start counted
  EXPECT_EQ(global.shotcounter, 1);
  EXPECT_EQ(global.totalKills, 0);
}

TEST(SettingsFile, AGarbledFileReadsAsDefaults) {
  sim::GameSim game;
  // The length is given because the text begins with a zero byte; built from the bare literal, the
  // string would end there and be empty.
  WriteSettings(game, std::string("\x00\xff[settings\nsoundLevel=\x01\x02", 20));
  game.Boot();
  EXPECT_DOUBLE_EQ(Cfg().soundLevel, 0.7);
  EXPECT_EQ(Cfg().level, "levelForest");
  // Saving over the unreadable text has to work too and must put the defaults in its place.
  IniSaveData();
  EXPECT_NE(SettingsText().find("soundLevel=0.7"), std::string::npos);
}

TEST(SettingsFile, ABrokenLineCostsOnlyThatLineAndTheOldFileIsKept) {
  sim::GameSim game;
  // The bad line has good ones on both sides, and the last lies in another section, so a reader
  // that stopped at the damage would lose totalKills.
  const std::string edited =
      "[settings]\nsoundLevel=0.4\nlevel=levelCity\nthis line lost its equals sign\n[stats]\ntotalKills=12\n";
  WriteSettings(game, edited);
  game.Boot();
  EXPECT_DOUBLE_EQ(Cfg().soundLevel, 0.4);
  EXPECT_EQ(Cfg().level, "levelCity");
  EXPECT_EQ(global.totalKills, 12);
  IniSaveData();
  const std::string saved = SettingsText();
  for (const char* kept : {"soundLevel=0.4", "level=levelCity", "totalKills=12"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
  EXPECT_EQ(saved.find("lost its equals"), std::string::npos);
  // The copy must equal the edited text in full, bad line included, because the save has just
  // dropped that line from the settings file itself.
  EXPECT_EQ(game.world().services().files().ReadText(std::string(kSettingsFileName) + ".1.bad"), edited);
}

TEST(SettingsFile, AnUnknownLanguageFallsBackWithoutWritingTheFile) {
  sim::GameSim game;
  game.backend().headlessSystem().SetLanguage("de");
  WriteSettings(game, "[settings]\nlanguage = klingon\n");
  game.Boot();
  game.Step(2);
  EXPECT_EQ(Cfg().language, "de");
  EXPECT_EQ(_s("label_back"), StringsDE().at("label_back")) << "texts are found, not \"key (!)\"";
  // Compares the whole text, so even rewriting it in another layout, such as without the spaces
  // around "=", would fail.
  EXPECT_EQ(SettingsText(), "[settings]\nlanguage = klingon\n") << "reading never writes";
}

// --- Family-safe mode -------------------------------------------------------------------------

void TapKey(sim::GameSim& game, int key) {
  game.Press(key);
  game.Step();
  // The frame after the release lets the game see the key up, so a second tap counts as a new
  // press and not as a key still held.
  game.Release(key);
  game.Step();
}

TEST(FamilySafe, F7TwiceWritesTheFileEachTimeAndSwitchesTheBlood) {
  sim::GameSim game;
  game.Boot();
  game.Step(2);
  // Set after Boot, so the toggles below must fetch the current numbers at the moment of
  // switching; types remembered from the start would give neither 12 nor 11.
  global.blood = 11, global.bloodStars = 12;  // stand-ins for the two particle types
  ASSERT_FALSE(FamilySafe());
  TapKey(game, eng::key::F(7));
  EXPECT_TRUE(FamilySafe());
  EXPECT_EQ(Cfg().bloodParticles, 12);
  // The test never saves, so this text shows that the key press itself writes the file.
  EXPECT_NE(SettingsText().find("familySafe=1"), std::string::npos);
  EXPECT_FALSE(ShowBeheadings());
  TapKey(game, eng::key::F(7));
  EXPECT_FALSE(FamilySafe());
  EXPECT_EQ(Cfg().bloodParticles, 11);
  EXPECT_NE(SettingsText().find("familySafe=0"), std::string::npos);
  EXPECT_TRUE(ShowBeheadings());
}

// A recording build overrides the beheadings without switching the mode off: both answers are true
// at once, which a normal build does not give in the test above.
TEST(FamilySafe, TrailerRecordingsAlwaysBehead) {
  sim::GameSim game;
  BuildSettings build;
  build.record = true;
  game.Boot(build);
  FamilySafe(true);
  EXPECT_TRUE(FamilySafe());
  EXPECT_TRUE(ShowBeheadings());
}

// --- A restart finds the player's choices again -------------------------------------------------

class TempFolder {
 public:
  // The process number keeps test programs running side by side out of each other's folder.
  TempFolder() : path_(std::filesystem::temp_directory_path() / ("kelbrant_restart_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  // Runs on an early return from a failed ASSERT as well, so no folder is left for a later run to
  // find.
  ~TempFolder() { std::filesystem::remove_all(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST(SettingsFile, LevelsAndLanguageChangedInOneRunAreThereInTheNext) {
  // Declared before both games, so it is destroyed after them and the save folder exists for as
  // long as they do.
  TempFolder folder;
  {
    // The inner block destroys the first game before the second is made, leaving the folder as
    // what carries the choices over.
    sim::GameSim game(1, folder.path());
    game.Boot();
    game.Step(2);
    ChangeSoundLevel(0.3);
    ChangeMusicLevel(0.8);
    // The check for "pt" further down relies on Portuguese following the start language in the
    // game's list; a new order there changes the expected value.
    ASSERT_TRUE(TranslationLoad(LanguageGetNext(LanguageGetCurrent())->ID));
    IniSaveData();
  }
  sim::GameSim restarted(2, folder.path());
  restarted.Boot();
  restarted.Step(2);
  EXPECT_DOUBLE_EQ(Cfg().soundLevel, 0.3);
  EXPECT_DOUBLE_EQ(Cfg().musicLevel, 0.8);
  EXPECT_EQ(Cfg().language, "pt");
  EXPECT_EQ(_s("label_back"), StringsPT().at("label_back"));
  // The first boot counted 1 and saved it; the second read that 1 and added its own.
  EXPECT_EQ(global.runCount, 2);
}

}  // namespace
