/*
 * Checks the level catalogue, the kill locks on its entries and when those locks are worked out
 * again. Most tests enter a fight to fill `global.levels`, then change a total, a settings flag or
 * a build setting and read each level's `locked`. A changed total or flag shows only after
 * GameCheckUnlocks or the opening of the start scene. The last test carries the result through a
 * save folder into a second game.
 */
#include "flow/levels.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/startup/build_settings.h"
#include "progress/fight_fixture.h"

namespace {

// The id must be in the catalogue: LevelById gives null for others, such as "levelCustom", and the
// result is used unchecked.
bool Locked(const std::string& id) { return LevelById(id)->locked; }

TEST(Levels, CatalogueInMenuOrderWithTitlesIconsAndLocks) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // Asserted, because the loop below indexes three entries.
  ASSERT_EQ(global.levels.size(), 3u);
  const struct {
    const char* id;
    const char* title;
    int icon;
    const char* lockStat;
    int lockIcon;
  } expected[] = {{"levelForest", "Forest", 0, nullptr, -1},
                  {"levelCity", "City", 1, "stat_levelForest_kills", 0},
                  {"levelPirateShip", "Pirate Ship", 2, "stat_levelCity_kills", 1}};
  for (std::size_t i = 0; i < 3; ++i) {
    const LevelRecord& level = global.levels[i];
    EXPECT_EQ(level.id, expected[i].id);
    EXPECT_EQ(level.title, expected[i].title);
    EXPECT_EQ(level.icon, expected[i].icon);
    ASSERT_EQ(level.lock.has_value(), expected[i].lockStat != nullptr) << level.id;
    EXPECT_EQ(level.access, level.lock ? "unlockable" : "free");
    // A free level has no lock record, so there is nothing further to compare.
    if (!level.lock) continue;
    EXPECT_EQ(level.lock->stat, expected[i].lockStat);
    EXPECT_EQ(level.lock->value, 250);
    EXPECT_EQ(level.lock->icon, expected[i].lockIcon);
    // A lock on a key the totals don't hold could never open, whatever the player kills.
    EXPECT_TRUE(eng::First<StatsManager>()->total.count(level.lock->stat)) << "a total holds the lock's key";
  }
  EXPECT_EQ(LevelById("levelCustom"), nullptr);
  EXPECT_EQ(CurrentLevel(), "levelForest");
  EXPECT_TRUE(LevelIs("levelForest"));
}

struct LockCase {
  const char* name;
  double forestKills, cityKills;
  bool cityLocked, shipLocked;
};

class Locks : public ::testing::TestWithParam<LockCase> {};

// Totals are written straight into StatsManager and the locks recomputed from them. The limit is
// inclusive: 249 keeps the city locked and 250 opens it. Each level looks only at the one before
// it, so 100 forest and 300 city kills give a locked city and an open ship.
TEST_P(Locks, LevelOpensAt250KillsOnTheOneBefore) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  StatsManager& stats = *eng::First<StatsManager>();
  stats.total["stat_levelForest_kills"] = GetParam().forestKills;
  stats.total["stat_levelCity_kills"] = GetParam().cityKills;
  GameCheckUnlocks();
  EXPECT_FALSE(Locked("levelForest"));
  EXPECT_EQ(Locked("levelCity"), GetParam().cityLocked);
  EXPECT_EQ(Locked("levelPirateShip"), GetParam().shipLocked);
}

INSTANTIATE_TEST_SUITE_P(Totals, Locks,
                         ::testing::Values(LockCase{"NewPlayer", 0, 0, true, true},
                                           LockCase{"ForestOneShort", 249, 0, true, true},
                                           LockCase{"ForestExactly", 250, 0, false, true},
                                           LockCase{"ForestKillsNeverOpenTheShip", 5000, 249, false, true},
                                           LockCase{"CityExactly", 250, 250, false, false},
                                           LockCase{"DroppedTotalLocksAgain", 100, 300, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Locks, AStatTheTotalsDoNotKeepNeverPassesAndTheUnlockFlagOpens) {
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest");
  // Even a threshold of 0 fails here, as the totals have no such key; stat_total_kills with the
  // same threshold passes below.
  EXPECT_FALSE(StatLockPassed(StatsLock("stat_kills_levelForest", 0)));
  LockRecord other = StatsLock("stat_total_kills", 0);
  // Changing only the type turns a lock that would pass into one that doesn't.
  other.type = "free";
  EXPECT_FALSE(StatLockPassed(other));
  EXPECT_TRUE(StatLockPassed(StatsLock("stat_total_kills", 0)));
  eng::IniFile ini;
  ASSERT_TRUE(SettingsFileOpen(ini));
  // The flag opens the city without any kills, and it belongs to that level alone, so the ship
  // stays locked. The file is written and closed before the locks are worked out.
  ini.WriteNumber("settings", "skin-levelCity", 1);
  ini.Close();
  GameCheckUnlocks();
  EXPECT_FALSE(Locked("levelCity"));
  EXPECT_TRUE(Locked("levelPirateShip"));
}

TEST(Locks, TrailerRecordingShowsEveryLevelFree) {
  sim::GameSim game;
  BuildSettings build;
  // Has to be set before entering the fight, which takes the build settings as an argument. The
  // levels then carry no lock record at all, rather than an opened one.
  build.record = true;
  fight::Enter(game, "classic", "levelForest", build);
  for (const LevelRecord& level : global.levels) {
    EXPECT_FALSE(level.locked) << level.id;
    EXPECT_FALSE(level.lock) << level.id;
  }
}

// Kills made in a fight open the city the next time the start scene opens, also after a restart.
TEST(Locks, TwoHundredFiftyForestKillsOpenTheCityKeptOnRestart) {
  // Declared outside the inner block so the folder outlasts the first game, which is gone before
  // the second one opens the same saves.
  fight::SaveFolder folder("levels");
  {
    sim::GameSim game(1, folder.path());
    fight::Enter(game, "classic", "levelForest");
    fight::Kill(250);
    fight::Die();
    EXPECT_TRUE(Locked("levelCity")) << "a fight never refreshes the locks";
    eng::GotoScene(kRoomStart);
    game.Step();
    EXPECT_FALSE(Locked("levelCity"));
  }
  sim::GameSim restarted(2, folder.path());
  // No kills are made in this game, so an open city can only come from what the first one saved.
  fight::Enter(restarted, "classic", "levelForest");
  EXPECT_FALSE(Locked("levelCity"));
  EXPECT_TRUE(Locked("levelPirateShip"));
}

}  // namespace
