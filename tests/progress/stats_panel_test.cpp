// The statistics panel: the run's rows at pause and game over, the totals on the start scene,
// and the CLEAR button that wipes the totals after ten clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/audio/sound.h"
#include "core/globals.h"
#include "frontend/pause.h"
#include "progress/board_fixture.h"
#include "progress/fight_fixture.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"

namespace {

using board::BoardTest;

// Turns each live row into "name = value" and skips references whose item is gone, so a row that
// was destroyed shows up as a missing line and not as a crash.
std::vector<std::string> StatRows(const ScoreDisplay& panel) {
  std::vector<std::string> rows;
  for (const auto& ref : panel.items)
    if (const ScoreItem* row = ref.get()) rows.push_back(row->name + " = " + row->value);
  return rows;
}

// The edition to boot, the exact rows its pause panel must list, in order, and whether a row of
// tabs stands above them.
struct RunCase {
  const char* name;
  std::string release;
  std::vector<std::string> rows;
  bool tabRow;
};

class RunPanel : public ::testing::TestWithParam<RunCase> {};

// The pause shows the fight so far: the kills are the fight's count, not the run statistic
// that only game over fills.
TEST_P(RunPanel, ListsTheFightAtPause) {
  const RunCase& c = GetParam();
  sim::GameSim game;
  fight::Enter(game, "classic", "levelForest", sim::Edition(c.release));
  fight::Kill(3);
  // 3725 seconds are one hour, two minutes and five seconds, so the hours, minutes and seconds of
  // the clock all show a value that needs its leading zero.
  RunStatSet("stat_fight_time", 3725);
  RunStatSet("stat_total_strikes", 12);
  RunStatSet("stat_things_grabbed", 2);
  PauseGame();
  game.Step(4);
  const StatsDisplay* panel = eng::First<StatsDisplay>();
  ASSERT_NE(panel, nullptr);
  // The flag tells the run's panel from the one with the lifetime totals, which the start scene
  // shows.
  EXPECT_FALSE(panel->main);
  EXPECT_EQ(StatRows(*panel), c.rows);
  EXPECT_EQ(panel->topMenu.get() != nullptr, c.tabRow);
  EXPECT_EQ(game.world().Count<ScoreDisplay>(), 1);
}

// The statistics that the test leaves alone must still be listed, with 0. The two spaces after
// HITS belong to the row's name and have to stay for the comparison. The touch case reuses the
// first eight rows, so the order matters to both editions.
const std::vector<std::string> kDesktopRun{
    "FIGHT TIME = 01:02:05", "KILLS = 3",           "STRIKES = 12",
    "HITS  = 0",             "BEST COMBO = 0",      "WEAPON KILLS = 0",
    "PROJECTILE KILLS = 0",  "PROJECTILES DODGED = 0", "ITEMS CAUGHT = 2",
    "HEADS KNOCKED OFF = 0"};

INSTANTIATE_TEST_SUITE_P(
    Editions, RunPanel,
    ::testing::Values(RunCase{"Desktop", "default", kDesktopRun, true},
                      RunCase{"Touch", "plom", std::vector<std::string>(kDesktopRun.begin(), kDesktopRun.begin() + 8),
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TheTotalsFillTheirBoxOfElevenRows) {
  BootSteam();
  // Set before the panel opens, because the rows take their values from the totals when they are
  // filled.
  Stats().total["stat_total_kills"] = 42;
  const StatsDisplay& panel = ShowStatistics();
  game.Step();
  EXPECT_TRUE(panel.main);
  const std::vector<std::string> rows = StatRows(panel);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[1], "TOTAL KILLS = 42");
  EXPECT_EQ(rows[2], "DEATHS = 0");
  // The box is exactly eleven rows high, with no slack, and the last row has to end inside it.
  EXPECT_DOUBLE_EQ(panel.containerBottom - panel.containerTop, 11 * panel.itemHeight);
  const ScoreItem* last = panel.items.back().get();
  ASSERT_NE(last, nullptr);
  EXPECT_LE(last->y + last->height, panel.containerBottom);
}

// Looks the button up afresh on each call and gives null once it has gone, so no pointer is kept
// across the click that removes it.
ClearButton* Clear() { return eng::First<ClearButton>(); }

// The number of clicks, what disturbs them, and the hint and kill total that must be left
// afterwards.
struct ClearCase {
  const char* name;
  int presses;
  bool leaveAndReturn;
  bool steamRefuses;
  std::string hint;  // "" once the button is gone
  double killsAfter;
};

// Counts over the whole recorded list of sounds, so a caller has to compare two readings to learn
// what happened in between.
int Pops(const sim::GameSim& game) {
  return static_cast<int>(std::count_if(game.sounds().begin(), game.sounds().end(), [](const eng::SoundEvent& e) {
    return e.type == eng::SoundEvent::Type::Play && e.sound == sfx::kPop;
  }));
}

class ClearStats : public BoardTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearStats, CountsDownWhileHoveredAndClearsOnTheTenth) {
  const ClearCase& c = GetParam();
  BootSteam();
  Stats().total["stat_total_kills"] = 42;
  ShowStatistics();
  game.Step(2);
  ASSERT_NE(Clear(), nullptr);
  Clear()->PointerEnter();
  game.Step();
  EXPECT_EQ(Clear()->Hint(), "CLICK 10 TIMES TO CLEAR YOUR STATS\nAND ACHIEVEMENTS");
  // Steam turns unready only after the button has appeared, since without Steam the button would
  // not be offered at all.
  if (c.steamRefuses) steam.SetReady(true, false);
  const int popsBefore = Pops(game);
  for (int i = 0; i < c.presses; ++i) {
    Clear()->PointerPressLeft(Clear()->x + 1);
    game.Step();
    // The pointer leaves after the last click only, so the countdown is already well down when it
    // has to start over.
    if (c.leaveAndReturn && i == c.presses - 1) {
      Clear()->PointerLeave();
      game.Step();
      Clear()->PointerEnter();
      game.Step();
    }
  }
  EXPECT_EQ(Clear() ? Clear()->Hint() : "", c.hint);
  EXPECT_EQ(Stats().total.at("stat_total_kills"), c.killsAfter);
  // The kills start at 42, so a 0 means that the clear went through, and then exactly one pop is
  // expected.
  EXPECT_EQ(Pops(game) - popsBefore, c.killsAfter == 0 ? 1 : 0) << "the clear sounds only when it happened";
  const StatsDisplay* panel = eng::First<StatsDisplay>();
  ASSERT_NE(panel, nullptr);
  const std::vector<std::string> rows = StatRows(*panel);
  ASSERT_EQ(rows.size(), 11u) << "the rows refill in place";
  EXPECT_EQ(rows[1], "TOTAL KILLS = " + std::to_string(static_cast<int>(c.killsAfter)));
}

// Nine clicks leave 10 - 9 = 1 to go, and leaving the button after them puts the count back to 10.
// A refused tenth click also goes back to 10, with the 42 kills kept.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ClearStats,
    ::testing::Values(ClearCase{"NineLeaveOne", 9, false, false, "CLICK 1 TIMES TO CLEAR YOUR STATS\nAND ACHIEVEMENTS", 42},
                      ClearCase{"OffAndOnStartsAgain", 9, true, false,
                                "CLICK 10 TIMES TO CLEAR YOUR STATS\nAND ACHIEVEMENTS", 42},
                      ClearCase{"TheTenthClears", 10, false, false, "", 0},
                      ClearCase{"RefusedStaysAndStartsAgain", 10, false, true,
                                "CLICK 10 TIMES TO CLEAR YOUR STATS\nAND ACHIEVEMENTS", 42}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClearButtonOffSteam, IsNotOffered) {
  // The Steam edition is booted here with no fake Steam behind it, so the statistics menu must
  // open while its clear button stays away.
  sim::GameSim game;
  game.Step();
  game.Boot(sim::Edition("steam"));
  game.Step(32);
  eng::GotoScene(kRoomStart);
  game.Step(4);
  ShowStatistics();
  game.Step(2);
  EXPECT_EQ(eng::First<ClearButton>(), nullptr);
  EXPECT_NE(eng::First<StatsMenu>(), nullptr);
}

}  // namespace
