/*
 * Checks touch swipes, the choice of control scheme for each player, and the reset of the hold
 * counters. In the swipe tests Frame steps the simulation, lets SwipeCheck turn the touch into the
 * pig's pressed flags, and collects them through Taken. The scheme tests go through PlayerControls
 * and SetPlayerControls, which share the stored schemes in the configuration, the settings file
 * and the pig whose ID matches the player.
 */
#include "core/input/player_controls.h"

#include <gtest/gtest.h>

#include "combat/pig/player.h"
#include "core/settings/settings_file.h"
#include "core/startup/scenes.h"
#include "engine/services/ini_file.h"
#include "support/booted_game.h"
#include "support/sim.h"

namespace {

struct Flags {
  bool left, right, up, down;
};
// Copies the flags before clearing them, so each call returns only what was raised since the last
// one. Without the clearing, a press from the first frame would show up again in the next.
Flags Taken(Player& pig) {
  Flags f{pig.leftPressed, pig.rightPressed, pig.upPressed, pig.downPressed};
  pig.leftPressed = pig.rightPressed = pig.upPressed = pig.downPressed = false;
  return f;
}
bool operator==(const Flags& a, const Flags& b) {
  return a.left == b.left && a.right == b.right && a.up == b.up && a.down == b.down;
}

// One frame: the scripted touch moves, then the pig reads it.
Flags Frame(sim::Sim& sim, Player& pig) {
  // The step has to come first, since SwipeCheck reads the touch state of the current frame.
  sim.Step();
  SwipeCheck(pig);
  return Taken(pig);
}

TEST(Swipes, TapSidesAndSwipeThresholds) {
  struct Case {
    const char* name;
    float x, dy;  // where the touch starts, how far it moves down (negative: up)
    Flags first, moved, release;
  };
  const Flags none{false, false, false, false};
  for (const Case& c : {
           // A touch presses left or right as it lands, by the half of the screen it is on, and x
           // = 640 already counts as right. A swipe needs more than 18 px: from 400 to 382 does
           // nothing, from 400 to 381 jumps.
           Case{"exactly 18 px does nothing", 300, -18, {true, false, false, false}, none, none},
           Case{"19 px up jumps", 300, -19, {true, false, false, false}, {false, false, true, false}, none},
           Case{"19 px down ducks", 1000, 19, {false, true, false, false}, {false, false, false, true}, none},
           Case{"the middle is the right half", 640, 0, {false, true, false, false}, none, none},
       }) {
    sim::Sim sim;
    Player& pig = sim.world().Create<Player>(0, 0);
    sim.Touch(0, c.x, 400);
    EXPECT_TRUE(Frame(sim, pig) == c.first) << c.name;
    sim.Touch(0, c.x, 400 + c.dy);
    EXPECT_TRUE(Frame(sim, pig) == c.moved) << c.name;
    sim.ReleaseTouch(0);
    EXPECT_TRUE(Frame(sim, pig) == c.release) << c.name;
    EXPECT_EQ(pig.touch_y, 0) << c.name;
  }
}

TEST(Swipes, OneSwipePerTouchAndTheReleaseCountsWhenNoneFired) {
  sim::Sim sim;
  Player& pig = sim.world().Create<Player>(0, 0);
  sim.Touch(0, 100, 400);
  Frame(sim, pig);
  sim.Touch(0, 100, 370);
  EXPECT_TRUE(Frame(sim, pig).up);
  // The finger is now 40 px below its start, enough to duck if this touch had not already used up
  // its swipe.
  sim.Touch(0, 100, 440);
  EXPECT_TRUE(Frame(sim, pig) == (Flags{false, false, false, false})) << "only the first swipe fires";
  sim.ReleaseTouch(0);
  Frame(sim, pig);

  // A touch that moves and lets go within one frame swipes on its release.
  sim.Touch(1, 900, 400);
  EXPECT_TRUE(Frame(sim, pig).right);
  EXPECT_EQ(pig.activeTouch, 1);
  // The move and the release both happen before the next frame, so the pig never sees the finger
  // down at 360. The 40 px still count as a swipe up.
  sim.Touch(1, 900, 360);
  sim.ReleaseTouch(1);
  EXPECT_TRUE(Frame(sim, pig) == (Flags{false, false, true, false}));
  EXPECT_EQ(pig.touch_y, 0);
}

TEST(Swipes, DeviceZeroWinsWhenBothGoDownTogether) {
  sim::Sim sim;
  Player& pig = sim.world().Create<Player>(0, 0);
  // Starting from device 1 shows that device 0 takes over, and is not just left over from the
  // initial state.
  pig.activeTouch = 1;
  sim.Touch(1, 1000, 400);
  sim.Touch(0, 100, 300);
  const Flags f = Frame(sim, pig);
  EXPECT_EQ(pig.activeTouch, 0);
  EXPECT_TRUE(f.left && !f.right);
  EXPECT_EQ(pig.touch_y, 300);
}

TEST(PlayerControlsTest, AllInputsInFightsStoredChoiceElsewhere) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig);
  config.schemes = {3, 5};
  EXPECT_EQ(PlayerControls(0), 3);
  EXPECT_EQ(PlayerControls(1), 5);
  // Only two schemes are stored, so a third player falls back to 0, all inputs.
  EXPECT_EQ(PlayerControls(2), 0);
  for (const char* scene : {kRoomStart, kRoomGame, kRoomMiniGame}) {
    eng::GotoScene(scene);
    sim.Step();
    ASSERT_EQ(sim.Scene(), scene);
    EXPECT_EQ(PlayerControls(0), 0) << scene;
    EXPECT_EQ(PlayerControls(1), 0) << scene;
  }
}

TEST(PlayerControlsTest, SetStoresSavesAndOnlyPadSchemesMoveThePadSlot) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig);
  SetPlayerControls(1, 3);
  EXPECT_EQ(config.schemes[1], 3) << "stored with no pig";
  {
    eng::IniFile ini;
    ASSERT_TRUE(SettingsFileOpen(ini));
    // Player index 1 is saved as p2scheme. The default of -1 is no scheme, so a missing entry
    // cannot pass for a saved one.
    EXPECT_EQ(ini.ReadNumber("settings", "p2scheme", -1), 3) << "and saved";
  }
  Player& pig = eng::Create<Player>(0, 0);
  pig.ID = 1;
  // Slot 1 differs from what scheme 4 sets, so the checks below can tell a kept slot from a
  // rewritten one.
  pig.gamepadIndex = 1;
  SetPlayerControls(1, 2);
  EXPECT_EQ(pig.scheme, 2);
  EXPECT_EQ(pig.gamepadIndex, 1);
  SetPlayerControls(1, 4);
  EXPECT_EQ(pig.gamepadIndex, 0);
  SetPlayerControls(0, 5);
  EXPECT_EQ(pig.gamepadIndex, 0) << "another player's pig";
  EXPECT_EQ(pig.scheme, 4);
  // An index without a player is reported in the log.
  SetPlayerControls(7, 1);
  EXPECT_TRUE(sim.Logged("no player 7"));
}

TEST(HoldResetTest, RegistersThePressAndZeroesEveryCounter) {
  sim::Sim sim;
  Player& pig = sim.world().Create<Player>(0, 0);
  for (int code : action::kArrows) pig.hold.Set(code, 9), pig.released.Set(code, true);
  // Without an action code, the counters and holding flags are cleared but the released flags stay
  // set. With one, that action is also marked as held and its released flag cleared, and the
  // others keep theirs.
  HoldReset(pig);
  for (int code : action::kArrows) {
    EXPECT_EQ(pig.hold[code], 0);
    EXPECT_FALSE(pig.holding[code]);
    EXPECT_TRUE(pig.released[code]);
  }
  HoldReset(pig, action::Up);
  EXPECT_TRUE(pig.holding[action::Up]);
  EXPECT_FALSE(pig.released[action::Up]);
  EXPECT_TRUE(pig.released[action::Down]);
}

}  // namespace
