/*
 * Works the match settings menu and the player setup by toggling their rows as a player would,
 * then checks which menu is live and what was stored. A row is looked up by its mid, toggled on
 * the menu that owns it, and the simulator is stepped before the change of menu is checked. Tests
 * that need another edition or another way into the room build their own simulator in place of the
 * fixture's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ball_game.h"
#include "ballgame/ball_menus.h"
#include "core/globals.h"
#include "frontend/menu_dispatch.h"
#include "frontend/menus.h"

namespace {

using balltest::BallGame;

// The player setup, opened from its row as a player would.
void OpenPlayerSetup(sim::GameSim& sim) {
  // The row exists only while the settings menu is up, so this has to run from there. The
  // assertions need a function returning void, and a failure leaves only this helper, not the
  // calling test.
  MenuItem* row = MenuItemFind("playerSetup");
  ASSERT_NE(row, nullptr);
  MenuToggletItem(sim.First<BallModeMenu>(), *row);
  sim.Step();
  ASSERT_NE(sim.First<PlayerSetupMenu>(), nullptr);
}

TEST_F(BallGame, TheSettingsMenuShowsItsRowsInOrderWithTheStoredChoices) {
  const BallModeMenu* menu = sim.First<BallModeMenu>();
  ASSERT_NE(menu, nullptr);
  std::vector<std::string> mids;
  for (const MenuItem* item : menu->LiveItems()) mids.push_back(item->mid);
  EXPECT_EQ(mids, (std::vector<std::string>{"start", "playerSetup", "maxscore", "balls", "buttons", "hp", "size",
                                            "gravity", "back"}));
  // actopt is an index into the row's choices, not the value: the default size 0.9 and gravity 0.3
  // both sit at index 1.
  EXPECT_EQ(MenuItemFind("size")->actopt, 1) << "medium";
  EXPECT_EQ(MenuItemFind("gravity")->actopt, 1) << "normal";
}

TEST_F(BallGame, StartClosesTheMenuAndServes) {
  MenuToggletItem(sim.First<BallModeMenu>(), *MenuItemFind("start"));
  sim.Step();
  EXPECT_EQ(sim.Count<BallModeMenu>(), 0);
  EXPECT_EQ(sim.Count<Ball>(), 1);
}

TEST_F(BallGame, BackFromThePlayerSetupReturnsToTheSettings) {
  OpenPlayerSetup(sim);
  EXPECT_TRUE(MenuGoBack());
  sim.Step();
  EXPECT_NE(sim.First<BallModeMenu>(), nullptr);
  EXPECT_EQ(sim.Count<PlayerSetupMenu>(), 0);
}

// An edition with the control choices it should offer, in row order.
struct ControlRowCase {
  std::string name;
  BuildSettings build;
  std::vector<std::string> choices;
  int firstSlotChoice;  // the row's choice for player 1's stored scheme
};

// The same stored scheme of player 1 shows at a different index in each edition: WASD is 1 on the
// desktop, while the console list has no keyboard entries and shows 0.
TEST(BallMenus, ControlRowsOfferTheSchemesOfTheEdition) {
  const ControlRowCase cases[] = {
      {"desktop", {}, {"ARROWS", "WASD", "NUMPAD", "GAMEPAD 1", "GAMEPAD 2"}, 1},
      {"console", sim::Edition("mervontis"), {"GAMEPAD 1", "GAMEPAD 2"}, 0},
  };
  for (const ControlRowCase& c : cases) {
    sim::GameSim sim;
    ASSERT_NE(balltest::EnterBallGame(sim, c.build), nullptr) << c.name;
    OpenPlayerSetup(sim);
    const MenuItem* row = MenuItemFind("p1controls");
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(*row->options, c.choices) << c.name;
    EXPECT_EQ(row->actopt, c.firstSlotChoice) << c.name;
  }
}

TEST_F(BallGame, ChoosingAControlRowSetsThatPlayersScheme) {
  OpenPlayerSetup(sim);
  MenuItem& row = *MenuItemFind("p2controls");
  row.actopt = 2;  // NUMPAD
  MenuToggletItem(sim.First<PlayerSetupMenu>(), row, 0);
  // The stored scheme number is not the row index: choice 2 of the desktop list is stored as 3.
  // Both the configuration and the live pig must get it, so the change works without entering the
  // room again.
  EXPECT_EQ(ConfigInstance()->schemes[1], 3);
  EXPECT_EQ(pig(1).scheme, 3);
}

TEST(BallMenus, TheShipIsLeftForTheForestBeforeTheMenuShows) {
  sim::GameSim sim;
  booted::LoadSprites(sim);
  sim.Boot();
  // A negative result means the start room did not come up within 300 frames.
  ASSERT_GE(sim.StepUntilScene(kRoomStart, 300), 0);
  // The level is set before the room is entered, since entering is what replaces the ship with the
  // forest.
  ConfigInstance()->level = kLevelPirateShip;
  ConfigInstance()->mode = kModeWolfball;
  eng::GotoScene(kRoomVolleyBall);
  sim.Step();
  EXPECT_EQ(ConfigInstance()->level, kLevelForest);
}

}  // namespace
