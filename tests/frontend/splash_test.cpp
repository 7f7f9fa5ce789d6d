// The splash: when it moves on to the start scene, by edition and input, and what it tells the
// web portal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>

#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/bridges/local_portal.h"
#include "frontend/loading_axes.h"
#include "support/booted_game.h"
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

// How far down and up a sprite draw reaches: its frame placed, turned and scaled at its origin.
struct Reach {
  double top = std::numeric_limits<double>::max(), bottom = std::numeric_limits<double>::lowest();
};

Reach ReachOf(const eng::DrawCall& call, const eng::SpriteInfo& info) {
  Reach reach;
  const eng::Affine2 place = call.sprite.Placement();
  for (const double fx : {0, 1})
    for (const double fy : {0, 1}) {
      const auto [x, y] = place.Apply(fx * info.width - info.xorigin, fy * info.height - info.yorigin);
      reach.top = std::min(reach.top, y);
      reach.bottom = std::max(reach.bottom, y);
    }
  return reach;
}

struct SplashShape {
  const char* name;
  const char* release;
  int windowW, windowH;
};

class SplashLayout : public ::testing::TestWithParam<SplashShape> {};

// Over a whole wobble of the play button, with the pointer on it (its largest), the button stays
// clear of the prompt below it and of the title art above it.
TEST_P(SplashLayout, PlayButtonClearsThePromptAndTheTitle) {
  const SplashShape& c = GetParam();
  sim::GameSim game;
  booted::LoadSprites(game);
  game.UseFakeSteam().SetReady(true, true);  // so the Steam edition finishes start-up in time
  game.Boot(sim::Edition(c.release));
  game.Step(2);
  // The player resizes the window once start-up has sized it.
  game.backend().window().SetSize(c.windowW, c.windowH);
  game.Step(16);  // the configuration looks at the window every 15 frames
  ASSERT_NEAR(game.world().view().h / game.world().view().w, static_cast<double>(c.windowH) / c.windowW, 0.01);
  const eng::SpriteRegistry& sprites = game.world().sprites();
  const eng::SpriteId play = sprites.Find("sprite_button_play_splash"), title = sprites.Find("sprite_splash_logo");
  ASSERT_NE(play, eng::kNoSprite);
  ASSERT_NE(title, eng::kNoSprite);
  Reach button, titleArt;
  double promptTop = std::numeric_limits<double>::max(), largest = 0;
  int framesWithPrompt = 0;
  for (int frame = 0; frame < 600 && game.Scene() == kRoomSplash; ++frame) {
    const LoadingAxes* splash = game.First<LoadingAxes>();
    ASSERT_NE(splash, nullptr);
    const eng::View& view = game.world().view();
    game.MoveMouse(static_cast<float>((splash->x - view.x) / view.w * c.windowW),
                   static_cast<float>((splash->y - view.y) / view.h * c.windowH));
    game.Step();
    double viewBottom = 0;
    for (const eng::DrawCall& call : game.backend().display().LastFrame()) {
      if (call.type == eng::DrawCall::Type::BeginFrame) viewBottom = call.y1 + call.h;
      if (call.type == eng::DrawCall::Type::Text && !call.utf8.empty()) {
        const double height = game.backend().display().MeasureText(call.text, call.utf8).height * call.text.yscale;
        ASSERT_EQ(call.text.valign, eng::VAlign::Bottom);
        EXPECT_LE(call.y1, viewBottom) << "the prompt stands inside the view";
        promptTop = std::min(promptTop, call.y1 - height);
        ++framesWithPrompt;
      }
      if (call.type != eng::DrawCall::Type::Sprite) continue;
      if (call.sprite.sprite == play) {
        const Reach r = ReachOf(call, *sprites.Get(play));
        button.top = std::min(button.top, r.top), button.bottom = std::max(button.bottom, r.bottom);
        largest = std::max(largest, static_cast<double>(call.sprite.xscale));
      }
      if (call.sprite.sprite == title) titleArt.bottom = std::max(titleArt.bottom, ReachOf(call, *sprites.Get(title)).bottom);
    }
  }
  ASSERT_GT(framesWithPrompt, 60) << "the prompt shows once start-up has finished";
  EXPECT_GT(largest, 1.1) << "the pointer on the button makes it larger";
  EXPECT_LT(button.bottom, promptTop) << "the play button covers the prompt";
  EXPECT_GT(button.top, titleArt.bottom) << "the play button covers the title art";
}

// The shapes a window can take before the rotate-device cover: the game's own, smaller and
// larger at the same shape, and the tallest.
INSTANTIATE_TEST_SUITE_P(Windows, SplashLayout,
                         ::testing::Values(SplashShape{"plomWide", "plom", 1280, 720},
                                           SplashShape{"defaultWide", "default", 1280, 720},
                                           SplashShape{"steamLarge", "steam", 1920, 1080},
                                           SplashShape{"zuvoSmall", "zuvo", 640, 360},
                                           SplashShape{"plomTallest", "plom", 1280, 1020},
                                           SplashShape{"defaultFourByThree", "default", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
