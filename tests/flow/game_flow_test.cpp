/*
 * Checks what the back key decides, what each mode's fight starts with, what an ending banks and
 * how a level change reaches the camera. The decision table runs on plain values without a game;
 * the other tests build a GameSim, act on it and read the shared `global` and config. Key strokes
 * and scene changes are followed by a Step before their effect is read, while LevelSet's results
 * are read straight after the call. Lifetime kills are compared as a difference from a value taken
 * before the kills, so a total that doesn't start at zero does no harm.
 */
#include "flow/game_flow.h"

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/screen/camera.h"
#include "engine/keys.h"
#include "flow/fight_exit.h"
#include "flow/go_back.h"
#include "flow/levels.h"
#include "flow/spawn_control.h"
#include "flow/spawner.h"
#include "frontend/game_ui.h"
#include "frontend/menu_screens.h"
#include "frontend/pause.h"
#include "frontend/popups.h"
#include "progress/fight_fixture.h"
#include "support/booted_game.h"

namespace {

// Press and release each get a frame of their own, so two calls in a row make two separate key
// strokes. One call moves the game on by two frames.
void Escape(sim::GameSim& game) {
  game.Press(eng::key::Escape);
  game.Step();
  game.Release(eng::key::Escape);
  game.Step();
}

// Rows set several flags at once to pin the order of the checks: the first has all five listed
// flags true, yet the popup room alone settles it as Nothing. Flags left out at the end of a row
// keep BackSituation's defaults.
TEST(GoBack, TheFirstMatchingRowDecides) {
  const struct {
    const char* name;
    BackSituation at;
    BackStep step;
  } rows[] = {
      {"ad break shows a popup", {kRoomPopup, true, true, true, true, true}, BackStep::Nothing},
      {"a popup over a paused fight", {kRoomGame, true, false, false, true, true}, BackStep::HidePopup},
      {"the exit prompt confirms", {kRoomStart, true, true, true}, BackStep::ExitGame},
      {"main menu opens the prompt", {kRoomStart, false, false, true, false, false, false, true}, BackStep::ShowExitPrompt},
      {"paused fight resumes", {kRoomGame, false, false, false, true, true}, BackStep::TogglePause},
      {"running fight pauses", {kRoomGame, false, false, false, false, true}, BackStep::TogglePause},
      {"finished fight leaves", {kRoomGame}, BackStep::ToStart},
      {"paused fight over leaves? resumes first", {kRoomGame, false, false, false, true}, BackStep::TogglePause},
      {"ball settings leave", {kRoomVolleyBall, false, false, false, false, true, true, true}, BackStep::ToStart},
      {"ball game without menus pauses", {kRoomVolleyBall, false, false, false, false, true}, BackStep::TogglePause},
      {"ball game with another menu steps back", {kRoomVolleyBall, false, false, false, false, true, false, true},
       BackStep::MenuBack},
      {"any other scene steps back", {kRoomConfig}, BackStep::MenuBack},
  };
  for (const auto& row : rows) EXPECT_EQ(GoBackDecision(row.at), row.step) << row.name;
}

// One key has three outcomes here, chosen by the state of the fight: a running one pauses, a
// paused one resumes, and one whose pig has died goes to the start room.
TEST(GoBack, EscapePausesAFightResumesItAndLeavesItOnceThePigIsDead) {
  sim::GameSim game;
  ASSERT_NE(booted::EnterFight(game, booted::FightChoice{{}, kModeClassic, kLevelForest, {}}), nullptr);
  game.Step(40);
  Escape(game);
  EXPECT_TRUE(global.pause);
  Escape(game);
  EXPECT_FALSE(global.pause);
  fight::Die();
  game.Step(5);
  Escape(game);
  game.Step(2);
  EXPECT_EQ(game.Scene(), kRoomStart);
}

TEST(GoBack, EscapeInTheMainMenuAsksAndASecondEscapeEndsTheGame) {
  sim::GameSim game;
  booted::Boot(game, kRoomStart);
  // Stops at the first frame that has a main menu and gives up after 60. The assert below tells
  // the two endings apart, so a menu that never opens isn't mistaken for a wrong answer to Escape.
  for (int frame = 0; frame < 60 && !eng::Exists<MainMenu>(); ++frame) game.Step();
  ASSERT_TRUE(eng::Exists<MainMenu>());
  Escape(game);
  const MenuPopup* prompt = game.First<MenuPopup>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->ID, "exit");
  // The prompt is read only before the second Escape, because that stroke ends the world.
  EXPECT_FALSE(prompt->hide);
  EXPECT_FALSE(game.world().Ended());
  Escape(game);
  EXPECT_TRUE(game.world().Ended()) << "Escape on the prompt confirms";
}

// A mode the game doesn't know still gets its FightStats and the running state, but no pig, HUD,
// director or queue. In the known modes exactly one of SpawnControl and Spawner feeds the fight.
TEST(GameStart, EachModeGetsItsOwnFight) {
  const struct {
    const char* mode;
    bool pig, hud, director, queue, timeScore;
  } rows[] = {
      {kModeClassic, true, true, true, false, false},   {kModeOneHp, true, true, true, false, false},
      {kModeHundredWolves, true, true, false, true, true}, {kModeTimeAttack, true, false, false, true, false},
      {"noSuchMode", false, false, false, false, false},
  };
  for (const auto& row : rows) {
    // A new game for each row, so the counts can't include objects from the mode before.
    sim::GameSim game;
    Config& config = fight::Enter(game, row.mode, kLevelForest);
    EXPECT_EQ(game.Count<Player>(), row.pig ? 1 : 0) << row.mode;
    EXPECT_EQ(game.Count<GameUI>(), row.hud ? 1 : 0) << row.mode;
    EXPECT_EQ(game.Count<SpawnControl>(), row.director ? 1 : 0) << row.mode;
    EXPECT_EQ(game.Count<Spawner>(), row.queue ? 1 : 0) << row.mode;
    EXPECT_EQ(game.Count<FightStats>(), 1) << row.mode;
    // The unknown mode has no pig and makes no promise about saveTimeScore, so its row skips this
    // check.
    if (row.pig) {
      EXPECT_EQ(config.saveTimeScore, row.timeScore) << row.mode;
    }
    EXPECT_TRUE(GameStateIs(kStateRunning)) << row.mode;
    // Kill counters don't go below zero, so a zero sum means that both are zero.
    EXPECT_EQ(global.kills + global.killsSession, 0) << row.mode;
  }
}

TEST(GameRoomShow, StoresTheModeAndTypeAndPicksTheScene) {
  sim::GameSim game;
  // Starting in classic makes the switch to kModeOneHp show in the config; entering that mode
  // directly would prove nothing.
  fight::Enter(game, kModeClassic, kLevelForest);
  GameRoomShow(kModeOneHp);
  game.Step();
  EXPECT_EQ(game.Scene(), kRoomGame);
  EXPECT_EQ(ConfigInstance()->mode, kModeOneHp);
  // The second argument ends up in Config::type, and this mode leads to the volleyball room
  // instead of the fight room.
  GameRoomShow(kModeWolfball, 2);
  game.Step();
  EXPECT_EQ(game.Scene(), kRoomVolleyBall);
  EXPECT_EQ(ConfigInstance()->type, 2);
  EXPECT_EQ(ConfigInstance()->game, kGameWolfball);
}

// What one game over banks, by the pig's fate and the mode.
TEST(GameOver, BooksTheDeathOrTheClearedRunOnceAndOpensOneScreen) {
  const struct {
    const char* mode;
    bool dies;
    // `kills` are made in the fight and join the lifetime total, `runKills` is the run's
    // statistic, and `fightKills` is global.kills at the end. A cleared hundred-wolves run with 42
    // kills shows 100 in the last two but adds only 42 to the total. The classic row without a
    // death adds 5 to the total and leaves the run's statistic at 0.
    double kills, runKills, deaths, fightKills;
  } rows[] = {
      {kModeClassic, true, 7, 7, 1, 7},
      {kModeOneHp, true, 3, 3, 1, 3},
      {kModeHundredWolves, false, 42, 100, 0, 100},
      {kModeClassic, false, 5, 0, 0, 5},
  };
  for (const auto& row : rows) {
    sim::GameSim game;
    fight::Enter(game, row.mode, kLevelForest);
    const double totalBefore = global.totalKills;
    fight::Kill(static_cast<int>(row.kills));
    if (row.dies) {
      fight::Die();
    } else {
      GameOver();
    }
    // A second ending (a bomb on a cleared run) changes nothing.
    GameOver();
    game.Step();
    EXPECT_TRUE(GameStateIs(kStateOver)) << row.mode;
    EXPECT_EQ(RunStatValue("stat_kills"), row.runKills) << row.mode;
    EXPECT_EQ(RunStatValue("stat_deaths"), row.deaths) << row.mode;
    EXPECT_EQ(global.totalDeaths, row.deaths) << row.mode;
    EXPECT_EQ(global.kills, row.fightKills) << row.mode;
    EXPECT_EQ(global.totalKills - totalBefore, row.kills) << row.mode << ": the kills really made";
    EXPECT_EQ(game.Count<GameOverMenu>(), 1) << row.mode;
  }
}

// Leaving the fight scene banks what no game over has banked, once (the plain running and
// paused cases are the controller's tests).
TEST(SceneEnd, BanksTheUnbankedKillsOfALivingPigPausedOrNot) {
  const struct {
    const char* name;
    bool pause, dieFirst, revive;
    // Kills expected in the lifetime total after leaving. In the revived row the 6 made before the
    // death and the 4 made after the revive each count once, giving 10.
    double banked;
  } rows[] = {
      {"over", false, true, false, 6},
      {"revived and paused", true, true, true, 6 + 4},
  };
  for (const auto& row : rows) {
    sim::GameSim game;
    fight::Enter(game, kModeClassic, kLevelForest);
    // With the waves stopped, the expected sums rest on the fight::Kill calls alone.
    booted::StopWaves(game);
    const double before = global.totalKills;
    fight::Kill(6);
    if (row.dieFirst) {
      fight::Die();
      game.Step();
    }
    if (row.revive) {
      fight::Revive();
      fight::Kill(4);
    }
    // Pausing comes last before the scene change, so the fight is left while still paused.
    if (row.pause) PauseGame();
    eng::GotoScene(kRoomStart);
    game.Step();
    EXPECT_EQ(global.totalKills - before, row.banked) << row.name;
    EXPECT_EQ(global.killsSession, 0) << row.name;
    // Banks again by hand. The session count is already 0, so the total must stay where it is.
    BankUnbankedKills();
    EXPECT_EQ(global.totalKills - before, row.banked) << row.name << ": nothing twice";
  }
}

// The row order matters, since one camera goes through them all. The forest returns after the ship
// to show that the ship's fill, offset and depth value don't stick, and an id that is no level
// leaves the forest in both camera and config.
TEST(LevelSet, DressesTheCameraLevelByLevelAndStoresOnlyLevels) {
  sim::GameSim game;
  booted::LoadSprites(game);
  fight::Enter(game, kModeClassic, kLevelForest);
  Camera& camera = *game.First<Camera>();
  const struct {
    const char* id;
    const char* cameraId;
    const char* stored;
    double bgOffset, fgPush, depthFix;
    bool fill;
  } rows[] = {
      {kLevelForest, kLevelForest, kLevelForest, -192, 84, -1, false},
      {kLevelPirateShip, kLevelPirateShip, kLevelPirateShip, 0, 84, -9999, true},
      {kLevelForest, kLevelForest, kLevelForest, -192, 84, -1, false},
      {"levelStale", kLevelForest, kLevelForest, -192, 84, -1, false},
      {kLevelCity, kLevelCity, kLevelCity, -192, 64, -1, false},
      {kLevelCustom, kLevelCustom, kLevelCustom, -192, 64, -1, false},
  };
  for (const auto& row : rows) {
    LevelSet(row.id);
    EXPECT_EQ(camera.ID, row.cameraId) << row.id;
    EXPECT_EQ(ConfigInstance()->level, row.stored) << row.id;
    EXPECT_EQ(camera.bgOffset, row.bgOffset) << row.id;
    EXPECT_EQ(camera.fgPush, row.fgPush) << row.id;
    EXPECT_EQ(camera.enemyDeathDepthFix, row.depthFix) << row.id;
    EXPECT_EQ(camera.bgFill != eng::kNoSprite, row.fill) << row.id;
    EXPECT_EQ(global.ground, global.groundPos + 64);
  }
  // The custom level was the last row, so it is the one that must survive into the next fight.
  fight::NextFight(game);
  EXPECT_EQ(ConfigInstance()->level, kLevelCustom) << "kept for the next fight";
}

}  // namespace
