// Pausing a fight: what stands still and what stays alive, what the pause screen offers by
// edition, mode and scene, and how resuming clears it on desktops and on touch interfaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "flow/spawn_control.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/menu_screens.h"
#include "combat/pig/pig_health.h"
#include "frontend/pause.h"
#include "support/booted_game.h"

namespace {

// Pauses and resumes booted fights and checks which objects remain in the world and which menu
// items are on offer. PauseGame is a toggle: the first call pauses, the next resumes, and the
// tests step at least one frame before they count anything. ItemIds and Has turn the live menu
// items into names that can be compared with tables for each edition. Each table row or edition
// gets its own simulation, so no pause, death or build setting carries over to the next.
std::vector<std::string> ItemIds(sim::Sim& s) {
  std::vector<std::string> ids;
  s.world().ForEach<MenuItem>([&](MenuItem& item) { ids.push_back(item.mid); });
  return ids;
}

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

TEST(Pause, TheFightStandsStillWhileTheHudAndScreensStayAlive) {
  sim::GameSim sim;
  Player* pig = booted::EnterFight(sim, sim::Edition(kReleaseDefault));
  ASSERT_NE(pig, nullptr);
  sim.Step(30);
  const double x = pig->x, y = pig->y;
  // The timer is read before pausing so that it can be compared after the resume, with only one
  // running frame in between.
  const int directorTimer = sim.First<SpawnControl>()->timer[SpawnControl::kTimerForestTick];
  PauseGame();
  sim.Step(60);
  EXPECT_EQ(sim.Count<Player>(), 0) << "the pig is put aside";
  EXPECT_EQ(sim.Count<SpawnControl>(), 0);
  EXPECT_EQ(sim.Count<GameUI>(), 1) << "the HUD stays";
  EXPECT_EQ(sim.Count<PauseMenu>(), 1);
  PauseGame();
  sim.Step();
  // The same address comes back, so the pig was set aside and not destroyed and created anew.
  ASSERT_EQ(sim.First<Player>(), pig);
  EXPECT_DOUBLE_EQ(pig->x, x);
  EXPECT_NEAR(pig->y, y, 1e-9);
  // One frame has run since the resume, so a running timer drops by exactly 1: 10 becomes 9, and 0
  // becomes -1. A negative timer is stopped and keeps its value.
  EXPECT_EQ(sim.First<SpawnControl>()->timer[SpawnControl::kTimerForestTick],
            directorTimer < 0 ? directorTimer : std::max(-1, directorTimer - 1))
      << "the director's timer stood still for 60 frames";
}

TEST(Pause, ThePauseScreenOffersByEditionModeAndScene) {
  struct Case {
    const char* release;
    const char* mode;
    std::vector<std::string> has, hasNot;
  };
  // The tutorial is offered in classic mode but not in one-hp mode, and the plom edition has
  // toggles in place of the music and sound items.
  const std::vector<Case> cases = {
      {kReleaseDefault, kModeClassic, {"start", "restart", "tutorial", "music", "sound", "back"}, {"musictoggle"}},
      {kReleaseDefault, kModeOneHp, {"start", "restart", "music", "sound", "back"}, {"tutorial"}},
      {kReleasePlom, kModeClassic, {"start", "restart", "tutorial", "musictoggle", "soundtoggle"}, {"music", "familySafe"}},
  };
  for (const Case& c : cases) {
    sim::GameSim sim;
    booted::FightChoice choice;
    choice.build = sim::Edition(c.release);
    choice.mode = c.mode;
    ASSERT_NE(booted::EnterFight(sim, choice), nullptr);
    PauseGame();
    sim.Step(3);
    const auto ids = ItemIds(sim);
    // Only the listed ids are checked, so a further item on the screen fails nothing unless hasNot
    // names it.
    for (const std::string& id : c.has) EXPECT_TRUE(Has(ids, id)) << c.release << " " << c.mode << " has " << id;
    for (const std::string& id : c.hasNot) EXPECT_FALSE(Has(ids, id)) << c.release << " " << c.mode << " lacks " << id;
  }
}

TEST(Pause, ResumingDestroysTextItemsAtOnceAndSlidesTouchButtonsAway) {
  for (const char* release : {kReleaseDefault, kReleasePlom}) {
    sim::GameSim sim;
    ASSERT_NE(booted::EnterFight(sim, sim::Edition(release)), nullptr);
    PauseGame();
    // Gives the pause screen time to move fully into place before it is closed again.
    sim.Step(40);
    PauseGame();
    sim.Step();
    const bool touch = std::string(release) == kReleasePlom;
    EXPECT_EQ(sim.Count<Menu>(), 0) << release;
    int left = 0;
    // Items with keepAlive are left out, because the HUD's button outlives the pause menu and
    // would otherwise count as a leftover.
    sim.world().ForEach<MenuItem>([&](MenuItem& item) { left += item.keepAlive ? 0 : 1; });
    if (touch) {
      EXPECT_GT(left, 0) << "the touch buttons slide out first";
      sim.Step(60);
      int gone = 0;
      sim.world().ForEach<MenuItem>([&](MenuItem& item) { gone += item.keepAlive ? 0 : 1; });
      EXPECT_EQ(gone, 0) << "and then remove themselves";
      // Must be an ASSERT, since the next line dereferences the button.
      ASSERT_TRUE(sim.First<GameUI>()->button) << "the HUD's button stays";
      EXPECT_EQ(sim.First<GameUI>()->button->mid, kButtonPause) << "and is the pause button again";
    } else {
      EXPECT_EQ(left, 0) << "text items go at once";
    }
  }
}

TEST(Screens, EachEditionOpensItsStartScreenAndItsPauseAndGameOverForms) {
  struct Case {
    const char* name;
    BuildSettings build;
    bool mainMenu, touchPause, touchGameOver;
  };
  // The pause and game-over forms vary independently: zuvo web has a text pause but a touch game
  // over. Bralorpine web is the one row that opens StartGameMenu instead of MainMenu.
  const std::vector<Case> cases = {
      {"plom", sim::Edition(kReleasePlom), true, true, true},
      {"default", sim::Edition(kReleaseDefault), true, false, false},
      {"steam", sim::Edition(kReleaseSteam), true, false, false},
      {"zuvo web", sim::WebEdition(kReleaseZuvo), true, false, true},
      {"bralorpine web", sim::WebEdition(kReleaseBralorpine), false, false, false},
  };
  for (const Case& c : cases) {
    sim::GameSim sim;
    booted::FightChoice choice;
    choice.build = c.build;
    Player* pig = booted::EnterFight(sim, choice);
    ASSERT_NE(pig, nullptr) << c.name;
    PauseGame();
    sim.Step(3);
    // One MobileButton proves nothing, since the HUD has its own. A touch pause therefore needs
    // the restart item and at least a second button.
    EXPECT_EQ(Has(ItemIds(sim), "restart") && sim.Count<MobileButton>() > 1, c.touchPause) << c.name << " pause";
    PauseGame();
    // The pause screen has a "start" item too. Its touch buttons need time to slide out, or one of
    // them would be taken for the game over's start button below.
    sim.Step(70);
    PlayerDies(*sim.First<Player>());
    sim.Step(3);
    bool touchStart = false;
    sim.world().ForEach<MobileButton>([&](MobileButton& b) { touchStart |= b.mid == "start"; });
    EXPECT_EQ(touchStart, c.touchGameOver) << c.name << " game over";
    eng::GotoScene(kRoomStart);
    sim.Step(8);
    // Exactly one of the two start screens must exist, so the second check expects the opposite of
    // the first.
    EXPECT_EQ(sim.Count<MainMenu>() == 1, c.mainMenu) << c.name;
    EXPECT_EQ(sim.Count<StartGameMenu>() == 1, !c.mainMenu) << c.name;
  }
}

}  // namespace
