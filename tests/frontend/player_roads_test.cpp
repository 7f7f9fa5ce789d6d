// The roads a player takes through the game, driven by input alone: from the splash through the
// main screen, a fight with its pause, the death and the game over, back to the main screen
// and, through the mode select, into a second fight; by keys (and a tap on touch editions) on
// both editions, and by the pad alone on the desktop edition.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "engine/keys.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_select.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/menu_screens.h"
#include "frontend/pause.h"
#include "progress/fight_fixture.h"
#include "support/booted_game.h"

namespace {

// Steps until `done` holds, at most `limit` frames; whether it came.
bool StepUntil(sim::GameSim& game, const std::function<bool()>& done, int limit = 400) {
  for (int i = 0; i < limit && !done(); ++i) game.Step();
  return done();
}

void Key(sim::GameSim& game, int key) {
  game.Press(key);
  game.Step();
  game.Release(key);
  game.Step();
}

void Pad(sim::GameSim& game, eng::PadButton button) {
  game.PressPad(0, button);
  game.Step();
  game.ReleasePad(0, button);
  game.Step();
}

// The HUD's corner button, tapped where it stands (the headless window has the view's size).
void TapHudButton(sim::GameSim& game) {
  const GameUI* hud = game.First<GameUI>();
  ASSERT_TRUE(hud && hud->button.get());
  const MobileButton& button = *hud->button.get();
  const eng::View& view = eng::SceneView();
  game.Touch(0, static_cast<float>(button.x - view.x), static_cast<float>(button.y - view.y));
  game.Step();
  game.ReleaseTouch(0);
  game.Step();
}

struct Road {
  const char* name;
  const char* release;
  bool pad;
};

class PlayerRoad : public ::testing::TestWithParam<Road> {
 protected:
  void Confirm() {
    if (GetParam().pad) {
      Pad(game, eng::PadButton::Face1);
    } else {
      Key(game, eng::key::Enter);
    }
  }
  void TogglePause(bool tapOnTouch) {
    if (GetParam().pad) {
      Pad(game, eng::PadButton::Start);
    } else if (tapOnTouch && Mobile()) {
      TapHudButton(game);
    } else {
      Key(game, eng::key::Letter('P'));
    }
  }
  // Escape on the keyboard; on the pad, down to "retreat" and confirm.
  void LeaveGameOver() {
    if (GetParam().pad) {
      Pad(game, eng::PadButton::PadDown);
      Pad(game, eng::PadButton::Face1);
    } else {
      Key(game, eng::key::Escape);
    }
  }
  bool OnMainScreen() {
    return StepUntil(game, [&] { return game.Scene() == kRoomStart && game.Count<MainMenu>() == 1; });
  }

  sim::GameSim game;
};

TEST_P(PlayerRoad, SplashMainScreenFightPauseDeathGameOverAndASecondFight) {
  const Road& road = GetParam();
  if (road.pad) game.ConnectPad(0);
  game.Boot(sim::Edition(road.release));
  booted::LoadSprites(game);
  ConfigInstance()->showTutorial = false;  // a player who has seen the tutorial
  global.tutorial = 0;

  // The splash moves on at a press once start-up has finished.
  ASSERT_TRUE(StepUntil(game, [] { return ConfigInstance()->loaded; }));
  game.Step(2);
  Confirm();
  ASSERT_TRUE(OnMainScreen()) << road.name;

  // A new player's start goes straight to a classic fight.
  game.Step(20);
  Confirm();
  ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == kRoomGame && game.First<Player>(); })) << road.name;
  EXPECT_EQ(game.Count<GameUI>(), 1);
  game.Step(60);

  TogglePause(true);
  EXPECT_TRUE(global.pause) << road.name;
  EXPECT_EQ(game.Count<PauseMenu>(), 1) << road.name;
  game.Step(30);
  TogglePause(false);
  EXPECT_FALSE(global.pause) << road.name;
  EXPECT_EQ(game.Count<PauseMenu>(), 0) << road.name;

  fight::Kill(3);
  PlayerDies(*game.First<Player>());
  ASSERT_TRUE(StepUntil(game, [&] { return game.Count<GameOverMenu>() == 1; })) << road.name;
  game.Step(80);
  LeaveGameOver();
  ASSERT_TRUE(OnMainScreen()) << road.name << ": the game over leaves for the main screen";
  EXPECT_EQ(global.totalKills, 3);

  // With kills to its name the player chooses a mode first.
  game.Step(20);
  Confirm();
  ASSERT_TRUE(StepUntil(game, [&] { return game.Count<GameSelect>() == 1; })) << road.name;
  game.Step(GameSelect::kInputDelay + 2);
  Confirm();
  ASSERT_TRUE(StepUntil(game, [&] { return game.Scene() == kRoomGame && game.First<Player>(); })) << road.name;
  EXPECT_FALSE(game.First<Player>()->dead) << road.name << ": a second fight";
}

INSTANTIATE_TEST_SUITE_P(Editions, PlayerRoad,
                         ::testing::Values(Road{"touch_on_desktop_by_keys", kReleasePlom, false},
                                           Road{"desktop_by_keys", kReleaseDefault, false},
                                           Road{"desktop_by_pad", kReleaseDefault, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
