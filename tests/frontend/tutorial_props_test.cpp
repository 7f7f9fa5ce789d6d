// The tutorial's props: balloons that grow, bob and pop; the controls picture; the hand hints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/pig/player_strike.h"
#include "core/audio/sound.h"
#include "core/ids.h"
#include "engine/keys.h"
#include "engine/math.h"
#include "flow/spawn_control.h"
#include "frontend/tutorial_props.h"
#include "progress/fight_stats.h"
#include "support/booted_game.h"

namespace {

// Runs the tutorial's balloons, controls banner and hand hints in booted fights and checks on
// which frame each appears, moves and goes. The fixture enters a fight and stops its waves; a test
// must do that before it asks for a balloon, which is placed relative to the pig. Tests that need
// another level or release make their own simulation. Limits are tested in pairs, the last frame
// before a change and the frame of it, and references show whether an object is still there.
class TutorialProps : public ::testing::Test {
 protected:
  Player* Enter(const std::string& release = kReleasePlom, const std::string& level = "") {
    booted::LoadSprites(sim);
    booted::FightChoice choice;
    choice.build = sim::Edition(release);
    choice.level = level;
    Player* pig = booted::EnterFight(sim, choice);
    booted::StopWaves(sim);  // the hints' own timing, without wolves
    return pig;
  }
  // Needs a pig in the fight, since its position is read without a check. A negative dx puts the
  // balloon to the pig's left. The direction and delay are filled in after creation, so they must
  // be set before the next step.
  Target& Balloon(double dx, const std::string& dir = "up", int delay = 0) {
    const Player& pig = *sim.First<Player>();
    Target& balloon = eng::Create<Target>(pig.x + dx, pig.y - 120);
    balloon.dir = dir;
    balloon.delay = delay;
    return balloon;
  }
  sim::GameSim sim;
};

TEST_F(TutorialProps, ABalloonGrowsInNineFramesAndPopsAfter300AtFullSize) {
  ASSERT_NE(Enter(), nullptr);
  Target& balloon = Balloon(-200);
  const eng::Ref<Target> ref = balloon;
  // The count is taken before the pop, so the check below holds whatever the run had already
  // scored.
  const double hits = RunStatValue("stat_total_hits");
  sim.Step(9);
  EXPECT_DOUBLE_EQ(balloon.scale, 1);
  // The life counter starts only at full size: 0 after the 9 growing frames, 300 after frame 309,
  // and the pop comes on frame 310.
  EXPECT_EQ(balloon.life, 0);
  sim.Step(300);
  ASSERT_TRUE(ref) << "300 frames at full size are not yet too many";
  EXPECT_EQ(balloon.life, 300);
  sim.Step();
  EXPECT_FALSE(ref) << "it pops by itself";
  // A balloon that pops by itself still counts as a hit and still moves the tutorial on, so a
  // player who does nothing is not stuck.
  EXPECT_EQ(RunStatValue("stat_total_hits"), hits + 1);
  EXPECT_EQ(sim.First<SpawnControl>()->timer[SpawnControl::kTimerTutorialStep], 5) << "the tutorial goes on";
  const bool popped = std::any_of(sim.sounds().begin(), sim.sounds().end(),
                                  [](const eng::SoundEvent& e) { return e.sound == sfx::kPop; });
  EXPECT_TRUE(popped);
}

TEST_F(TutorialProps, AStrikePopsABalloonOnlyOnceItShows) {
  ASSERT_NE(Enter(), nullptr);
  Target& balloon = Balloon(-200, "up", 30);
  const eng::Ref<Target> ref = balloon;
  // This strike lands while the 30-frame delay runs and must leave the balloon alone. After 10 +
  // 25 = 35 frames the delay is over, and a second strike at the balloon's present position pops
  // it.
  eng::Create<PlayerStrike>(balloon.x, balloon.y);
  sim.Step(10);
  EXPECT_TRUE(ref) << "struck in its delay";
  sim.Step(25);
  ASSERT_TRUE(ref);
  eng::Create<PlayerStrike>(ref->x, ref->y);
  sim.Step(2);
  EXPECT_FALSE(ref);
}

TEST_F(TutorialProps, TheArrowPointsTheNamedWayOnEitherSideOfThePig) {
  ASSERT_NE(Enter(), nullptr);
  struct Case {
    const char* dir;
    double dx, dy;  // where the arrow should point, y down
  };
  const eng::SpriteId arrow = sim.world().sprites().Find("sprite_arrow");
  for (double side : {-300.0, 300.0}) {
    for (const Case& c : {Case{"left", -1, 0}, Case{"right", 1, 0}, Case{"up", 0, -1}, Case{"down", 0, 1}}) {
      Target& balloon = Balloon(side, c.dir);
      EXPECT_EQ(balloon.img_dir, side < 0 ? 1 : -1);
      // Twelve frames take the balloon past its 9 frames of growth before its arrow is looked for
      // among the draw calls.
      sim.Step(12);
      const auto it = std::find_if(sim.draws().begin(), sim.draws().end(), [&](const eng::DrawCall& d) {
        return d.type == eng::DrawCall::Type::Sprite && d.sprite.sprite == arrow;
      });
      ASSERT_NE(it, sim.draws().end());
      // The picture points right; a mirrored one left, then it is turned counter-clockwise (the
      // balloon's own tilt of up to 5 degrees comes with it).
      const double facing = it->sprite.xscale < 0 ? 180 : 0;
      // For "up" the sum must come to 90 degrees: an unmirrored arrow is turned by 90, a mirrored
      // one by 270, as 180 + 270 = 450 is the same direction.
      const double a = facing + it->sprite.angle;
      EXPECT_NEAR(eng::Dcos(a), c.dx, 0.1) << c.dir << " at " << side;
      // Angles run counter-clockwise while y points down, hence the minus sign. The tolerance of
      // 0.1 leaves room for the tilt, as the sine of 5 degrees is about 0.087.
      EXPECT_NEAR(-eng::Dsin(a), c.dy, 0.1) << c.dir << " at " << side;
      // The search above takes the first arrow drawn, so the old balloon must be gone before the
      // next one is made.
      balloon.Destroy();
      sim.Step();
    }
  }
}

TEST(ControlsBanner, SettlesAboveTheViewBottomAndSlidesAway) {
  struct Case {
    const char* level;
    double settle;
  };
  for (const Case& c : {Case{kLevelForest, -144}, Case{kLevelCity, -40}}) {
    sim::GameSim fresh;
    booted::FightChoice choice;
    choice.level = c.level;
    ASSERT_NE(booted::EnterFight(fresh, choice), nullptr);
    ControlsBanner& banner = eng::Create<ControlsBanner>(0, 0);
    const eng::Ref<ControlsBanner> ref = banner;
    fresh.Step(300);
    EXPECT_NEAR(banner.yOff, c.settle, 0.5) << c.level;
    EXPECT_NEAR(banner.y, eng::SceneView().y + eng::SceneView().h + c.settle, 0.5);
    EXPECT_FALSE(banner.infoText.empty()) << "a caption on touch editions";
    // Both levels start the slide from the same height, though the city's banner rests at -40;
    // otherwise one frame count could not serve both cases.
    banner.yOff = -144;
    banner.hide = true;
    fresh.Step(72);
    EXPECT_TRUE(ref);
    fresh.Step();
    EXPECT_FALSE(ref) << "gone 73 frames after hiding from 144 above the bottom";
  }
}

TEST_F(TutorialProps, OnlyOneHandHintAtATimeAndOnlyOnTouchReleases) {
  ASSERT_NE(Enter(), nullptr);
  TutorialThumb* left = TutorialThumbCreate(kThumbTap, 1, 1);
  // Creating a hint removes the one before it at once, without a step. From here the first pointer
  // is stale and may not be followed.
  TutorialThumb* right = TutorialThumbCreate(kThumbTap, -1, 1);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_EQ(sim.Count<TutorialThumb>(), 1);
  EXPECT_EQ(sim.First<TutorialThumb>(), right);
  EXPECT_LT(right->xscale, 0) << "mirrored on the right edge";
  sim.Step(599);
  EXPECT_EQ(sim.Count<TutorialThumb>(), 1);
  sim.Step();
  EXPECT_EQ(sim.Count<TutorialThumb>(), 0) << "it leaves by itself after 600 frames";
}

TEST(TutorialThumb, NoHandHintsOnDesktopReleases) {
  sim::GameSim desktop;
  ASSERT_NE(booted::EnterFight(desktop, sim::Edition(kReleaseDefault)), nullptr);
  // The create call itself declines on this release: it returns null and leaves no instance, so
  // its result has to be checked before use.
  EXPECT_EQ(TutorialThumbCreate(kThumbTap, 1, 1), nullptr);
  EXPECT_EQ(desktop.Count<TutorialThumb>(), 0);
}

TEST_F(TutorialProps, ThePigsPressRemovesTheHintItSatisfies) {
  ASSERT_NE(Enter(), nullptr);
  // Presses before the pig can act would not satisfy a hint, so the fight runs past that frame
  // first.
  sim.Step(40);  // the pig acts from its 31st frame
  struct Case {
    const char* state;
    int side, swipe;
    int key;
  };
  for (const Case& c : {Case{kThumbTap, 1, 1, eng::key::Left}, Case{kThumbTap, -1, 1, eng::key::Right},
                        Case{kThumbSwipe, 1, -1, eng::key::Down}, Case{kThumbSwipe, 1, 1, eng::key::Up}}) {
    ASSERT_NE(TutorialThumbCreate(c.state, c.side, c.swipe), nullptr);
    // A sideways key that does not match the hint: Right for the hint that wants Left, and Left
    // for the other three.
    const int other = c.key == eng::key::Left ? eng::key::Right : eng::key::Left;
    sim.Press(other);
    sim.Step(2);
    sim.Release(other);
    EXPECT_EQ(sim.Count<TutorialThumb>(), 1) << c.state << " " << c.side << " stays for another press";
    sim.Step(20);
    sim.Press(c.key);
    sim.Step(2);
    sim.Release(c.key);
    EXPECT_EQ(sim.Count<TutorialThumb>(), 0) << c.state << " " << c.side << " " << c.swipe;
    sim.Step(60);
  }
}

TEST_F(TutorialProps, ASwipeHintStrokesAndRestsAtTheEnd) {
  ASSERT_NE(Enter(), nullptr);
  TutorialThumb& hint = *TutorialThumbCreate(kThumbSwipe, 1, 1);
  // Thirteen frames at 10 px would make 130, but the stroke stops at its end, 128 above the
  // middle.
  sim.Step(13);
  EXPECT_DOUBLE_EQ(hint.yoff, -128) << "from the middle, 10 px a frame";
  sim.Step(30);
  EXPECT_DOUBLE_EQ(hint.yoff, 128) << "after resting 30 frames it starts again from below";
  EXPECT_DOUBLE_EQ(hint.angle, 7.5);
}

}  // namespace
