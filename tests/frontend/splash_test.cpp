// The splash: when it moves on to the start scene, by edition and input, and what it tells the
// web portal.
#include <gtest/gtest.h>

#include <string>

#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/bridges/local_portal.h"
#include "frontend/loading_axes.h"
#include "support/game_sim.h"

namespace {

enum class Input { None, Key, Click, Pad };

struct SplashCase {
  const char* name;
  BuildSettings build;
  Input input;
  int pressAt;           // frame of the press, counted from the boot
  long long leavesAt;    // frame the start scene is entered; -1: still on the splash at frame 300
  bool mainMenuOpenSent;
};

class SplashExit : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashExit, LeavesAtTheRightFrame) {
  const SplashCase& c = GetParam();
  sim::GameSim game;
  game.ConnectPad(0);
  game.Boot(c.build);
  long long left = -1;
  for (int frame = 1; frame <= 300 && left < 0; ++frame) {
    if (frame == c.pressAt) {
      if (c.input == Input::Key) game.Press(eng::key::Letter('Q'));
      if (c.input == Input::Click) game.PressMouse(eng::MouseButton::Left);
      if (c.input == Input::Pad) game.PressPad(0, eng::PadButton::Face2);
    }
    game.Step();
    if (frame == c.pressAt) {
      game.Release(eng::key::Letter('Q'));
      game.ReleaseMouse(eng::MouseButton::Left);
      game.ReleasePad(0, eng::PadButton::Face2);
    }
    if (game.Scene() == kRoomStart) left = frame;
  }
  EXPECT_EQ(left, c.leavesAt);
  const auto* portal = dynamic_cast<const eng::LocalPortal*>(&PortalBridge());
  ASSERT_NE(portal, nullptr);
  bool sent = false;
  for (const auto& event : portal->sentEvents()) sent = sent || event.name == "mainMenuOpen";
  EXPECT_EQ(sent, c.mainMenuOpenSent);
  EXPECT_EQ(portal->loadingFinished(), c.build.release == "zuvo") << "the load-end calls are the zuvo edition's";
}

// Start-up finishes at frame 30; the splash moves on by itself once more than 120 frames passed.
INSTANTIATE_TEST_SUITE_P(
    Editions, SplashExit,
    ::testing::Values(SplashCase{"timer", sim::Edition("plom"), Input::None, 0, 121, false},
                      SplashCase{"keyBeforeLoaded", sim::Edition("plom"), Input::Key, 10, 121, false},
                      SplashCase{"key", sim::Edition("plom"), Input::Key, 40, 40, false},
                      SplashCase{"click", sim::Edition("plom"), Input::Click, 40, 40, false},
                      SplashCase{"pad", sim::Edition("default"), Input::Pad, 40, 40, false},
                      SplashCase{"clickBeforeLoaded", sim::Edition("default"), Input::Click, 20, 121, false},
                      SplashCase{"zuvoClick", sim::Edition("zuvo"), Input::Click, 40, 40, true},
                      SplashCase{"zuvoKey", sim::Edition("zuvo"), Input::Key, 40, 40, false},
                      SplashCase{"zuvoPadWaits", sim::Edition("zuvo"), Input::Pad, 40, 121, false},
                      SplashCase{"browserWaits", sim::WebEdition("plom"), Input::None, 0, -1, false},
                      SplashCase{"browserKey", sim::WebEdition("plom"), Input::Key, 200, 200, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, NoPromptBeforeStartupAndTheArtEasesIn) {
  sim::GameSim game;
  game.Boot();
  game.Step(5);
  LoadingAxes* splash = game.First<LoadingAxes>();
  ASSERT_NE(splash, nullptr);
  EXPECT_FALSE(splash->draw);
  EXPECT_TRUE(splash->text.empty());
  game.Step(24);
  EXPECT_TRUE(splash->draw);
  EXPECT_TRUE(splash->text.empty()) << "start-up has not finished yet";
  const double logoBefore = splash->logoOffset;
  game.Step(2);
  EXPECT_FALSE(splash->text.empty());
  EXPECT_GT(splash->logoOffset, logoBefore);
  EXPECT_LE(splash->alpha, 1);
}

}  // namespace
