// Touch buttons: the icon each action gives, the slide into place, the game-over button's Enter,
// the toolbar of a fight, and a tap pressing a button as a click does.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/pig/pig_health.h"
#include "core/ids.h"
#include "flow/game_state.h"
#include "engine/keys.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/pause.h"
#include "support/booted_game.h"

namespace {

// Makes touch buttons in a running fight, steps the simulation a counted number of frames and
// reads the buttons' fields back. The fixture's maker sets mid only once the button exists, so
// whatever follows from mid is checked after a step. Frame counts sit on both sides of a limit:
// one check just before the change and one just after it. The last test stands outside the
// fixture: it boots its own game and reaches the button through the HUD, with real touch input.
class TouchButtons : public test::FightTest {
 protected:
  MobileButton& Make(const std::string& mid) {
    MobileButton& button = eng::Create<MobileButton>(0, 0);
    button.mid = mid;
    return button;
  }
};

TEST_F(TouchButtons, EachActionShowsItsIconAtItsSize) {
  struct Case {
    const char* mid;
    int icon;
    double targetScale;
    bool bg;
  };
  for (const Case& c : {Case{"start", 0, 1, true}, Case{"back", 2, 0.9, true}, Case{"gameSelect", 0, 1, true},
                        Case{"restart", 1, 0.8, true}, Case{"tutorial", 3, 0.8, true}, Case{"exit", 2, 0.7, false},
                        Case{"musictoggle", 9, 0.7, true}, Case{"soundtoggle", 10, 0.7, true},
                        Case{"familySafe", 14, 0.7, true}, Case{"rate", 13, 0.8, true}, Case{"skinAd", 17, 0.9, true},
                        Case{"somethingElse", -1, 0.9, true}}) {
    MobileButton& button = Make(c.mid);
    EXPECT_FALSE(button.visible) << c.mid << ": hidden until its first timer";
    sim.Step();
    EXPECT_TRUE(button.visible) << c.mid;
    EXPECT_EQ(button.icon, c.icon) << c.mid;
    EXPECT_DOUBLE_EQ(button.targetScale, c.targetScale) << c.mid;
    EXPECT_EQ(button.bg, c.bg) << c.mid;
    // Each button goes before the next is made, so a case has no leftover of the one before it.
    button.Destroy();
  }
  MobileButton& toggle = Make("soundtoggle");
  sim.Step();
  EXPECT_EQ(toggle.sprite, sim.world().sprites().Find("sprite_pig_damage_bg")) << "the toolbar's disc";
  // The same mid gives another icon here: "start" had icon 0 in the table above and has 1 once a
  // game-over menu exists.
  GameOverMenuCreate();
  MobileButton& again = Make("start");
  sim.Step();
  EXPECT_EQ(again.icon, 1) << "start again once the fight is over";
}

TEST_F(TouchButtons, ATransformedButtonKeepsItsTargetScaleAndTakesTheNewIcon) {
  MobileButton& button = Make("gameSelect");
  sim.Step(10);
  // A button made as "skinAd" would aim for scale 0.9, as the table above shows. The transformed
  // one takes icon 17 but stays at the 1 it had as "gameSelect".
  MobileButtonTransform("gameSelect", "skinAd", "zombie");
  sim.Step();
  EXPECT_EQ(button.icon, 17);
  EXPECT_DOUBLE_EQ(button.targetScale, 1);
  EXPECT_EQ(button.cid, "zombie");
}

TEST_F(TouchButtons, A256PixelSlideEndsWithinHalfAPixelIn39Frames) {
  MobileButton& button = Make("start");
  // From 128 to -128 is the 256 pixels of the test's name. Distance to the goal is measured as
  // yoff + 128, which is 0 on arrival.
  UiSetupEntryAnim(button, 1, 0, 0, 2, 128, -128);
  sim.Step(5);  // its wait
  sim.Step(38);
  EXPECT_GT(std::abs(button.yoff + 128), 0.5) << "38 frames are not enough";
  sim.Step();
  EXPECT_LE(std::abs(button.yoff + 128), 0.5);
  const eng::View& view = eng::SceneView();
  EXPECT_NEAR(button.y, view.y + view.h + button.yoff, 1e-9) << "anchored to the view's bottom";
  EXPECT_NEAR(button.x, view.x + view.w / 2, 1e-9);
  EXPECT_NEAR(button.baseScale, 1, 0.11) << "it has grown to its size";
}

TEST_F(TouchButtons, TheGameOverStartButtonTakesEnterOnceAfterItsWait) {
  PlayerDies(pig());
  sim.Step();  // the game-over screen makes its buttons
  MobileButton* again = nullptr;
  sim.world().ForEach<MobileButton>([&](MobileButton& b) {
    if (b.mid == "start") again = &b;
  });
  ASSERT_NE(again, nullptr);
  // The reference turns false when the button is destroyed, while the raw pointer would dangle, so
  // the last check after the new fight begins goes through the reference.
  const eng::Ref<MobileButton> ref = again;
  const auto enter = [&] {
    sim.Press(eng::key::Enter);
    sim.Step();
    sim.Release(eng::key::Enter);
  };
  // One step made the buttons, so 1 + 28 + 1 puts the first Enter on frame 30, where it is
  // refused. The next falls on frame 31 and is taken.
  sim.Step(28);
  enter();  // its 30th frame: still waiting
  EXPECT_FALSE(again->ignore);
  enter();
  EXPECT_TRUE(again->ignore);
  const double bumped = again->baseScale;
  enter();
  // The press is due 10 frames after frame 31, so 9 remain after frame 32. The 7 steps below reach
  // frame 39, still too early, and 2 more reach frame 41.
  EXPECT_EQ(again->timer[MobileButton::kTimerEnterPress], 9) << "a second Enter does not start it again";
  EXPECT_GT(bumped, 0.5);
  sim.Step(7);
  EXPECT_TRUE(ref) << "not pressed yet";
  EXPECT_TRUE(GameStateIs(kStateOver));
  sim.Step(2);
  EXPECT_TRUE(GameStateIs(kStateRunning)) << "pressed 10 frames after the Enter: a new fight";
  EXPECT_FALSE(ref);
}

TEST_F(TouchButtons, AFightsToolbarHoldsMusicAndSoundFurtherIn) {
  CreateMobileUI("none", nullptr);
  sim.Step(7);  // past their wait
  const eng::View& view = eng::SceneView();
  int tools = 0;
  sim.world().ForEach<MobileButton>([&](MobileButton& b) {
    if (b.mid == "musictoggle") {
      EXPECT_NEAR(b.x, view.x + view.w - 252, 1e-9);
    }
    if (b.mid == "soundtoggle") {
      EXPECT_NEAR(b.x, view.x + view.w - 344, 1e-9);
    }
    if (b.mid == "musictoggle" || b.mid == "soundtoggle" || b.mid == "familySafe" || b.mid == "language") ++tools;
  });
  // Four mids are counted but two are expected, so "familySafe" and "language" must be missing
  // from a fight's toolbar. The count also matters for the position checks above, which would run
  // for no button at all if the toolbar were empty.
  EXPECT_EQ(tools, 2);
}

TEST(TouchButton, ATapOnTheHudsButtonPausesAndASecondLeavesTheFight) {
  sim::GameSim sim;
  booted::LoadSprites(sim);  // the button's disc is its press area
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  GameUI& hud = *sim.First<GameUI>();
  ASSERT_TRUE(hud.button) << "the default edition is a touch interface";
  sim.Step(10);
  const eng::View& view = eng::SceneView();
  // Touches are given in window pixels, so the view's origin is taken off the button's world
  // position. The button is looked up on each tap, and finger down and finger up get a frame each.
  const auto tap = [&] {
    // The headless window has the view's size, so window pixels are view pixels.
    const MobileButton& b = *hud.button.get();
    sim.Touch(0, static_cast<float>(b.x - view.x), static_cast<float>(b.y - view.y));
    sim.Step();
    sim.ReleaseTouch(0);
    sim.Step();
  };
  tap();
  EXPECT_TRUE(global.pause);
  // Pausing turns the HUD's button into the exit button, so the second tap, on the same button,
  // leaves for the start room instead of resuming.
  EXPECT_EQ(hud.button->mid, kButtonExit);
  EXPECT_EQ(hud.button->icon, 0);
  tap();
  sim.Step();
  EXPECT_EQ(sim.Scene(), kRoomStart);
}

}  // namespace
