/*
 * Checks how gamepad buttons become actions, and which pad each player or the configuration
 * listens to. There are two steps: the gamepad array maps a slot to a device number, with -1 for
 * an empty slot, and gamepadIndex picks the slot. Schemes 4 and 5 point a pig at slots 0 and 1.
 * Pads are put into slots when the configuration is created, so a test connects them before or
 * during the boot.
 */
#include "core/input/input_pad.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combat/pig/player.h"
#include "core/input/player_controls.h"
#include "core/startup/scenes.h"
#include "support/booted_game.h"

namespace {
using B = eng::PadButton;

// Which action each button stands for under each layout; the D-pad under both.
const std::map<std::string, std::map<B, int>> kLayouts{
    {"yxab", {{B::Face4, action::Up}, {B::Face1, action::Down}, {B::Face3, action::Left}, {B::Face2, action::Right},
              {B::PadUp, action::Up}, {B::PadDown, action::Down}, {B::PadLeft, action::Left},
              {B::PadRight, action::Right}}},
    {"shoulders + AB", {{B::Face1, action::Up}, {B::Face2, action::Down}, {B::ShoulderL, action::Left},
                        {B::ShoulderR, action::Right}, {B::PadUp, action::Up}, {B::PadDown, action::Down},
                        {B::PadLeft, action::Left}, {B::PadRight, action::Right}}},
};

TEST(InputPad, EachButtonStandsForItsActionUnderEachLayout) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig, {0});
  ASSERT_TRUE(config.canGamepad);
  // The third name matches no layout and must behave like the shoulder layout, which is why the
  // lookup below uses that table for it.
  for (const std::string layout : {"yxab", "shoulders + AB", "something else"}) {
    config.padScheme = {layout};
    const auto& table = kLayouts.at(layout == "yxab" ? "yxab" : "shoulders + AB");
    for (int b = 0; b < static_cast<int>(B::Count); ++b) {
      const B button = static_cast<B>(b);
      const auto it = table.find(button);
      // -1 equals none of the action codes, so a button without an entry, such as Start, is
      // expected to press nothing.
      const int expected = it == table.end() ? -1 : it->second;
      sim.PressPad(0, button);
      sim.Step();
      for (int code : {action::Up, action::Down, action::Left, action::Right, action::Confirm}) {
        EXPECT_EQ(GamePadPressTranslated(config, code), code == expected) << layout << " button " << b;
        // Scheme 4 reads the pad, while scheme 1 reads only the keyboard and must miss the same
        // button.
        EXPECT_EQ(KeyPressTranslated(config, code, 4), code == expected) << layout << " button " << b;
        EXPECT_FALSE(KeyPressTranslated(config, code, 1)) << layout << " button " << b;
      }
      sim.Step();
      EXPECT_TRUE(GamePadCheck(config, button));
      // The guard keeps -1 from being passed as an action code. For a button without an action
      // both sides are false, so the check still holds.
      EXPECT_EQ(expected > 0 && KeyCheckTranslated(config, expected), expected > 0) << layout << " button " << b;
      sim.ReleasePad(0, button);
      sim.Step();
      EXPECT_TRUE(GamePadReleased(config, button));
      EXPECT_EQ(expected > 0 && GamePadReleaseTranslated(config, expected), expected > 0) << layout << " button " << b;
    }
  }
}

TEST(InputPad, SchemesFourAndFiveReadTheirOwnPads) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig, {0});
  Player& first = eng::Create<Player>(400, 400);
  Player& second = eng::Create<Player>(800, 400);
  second.ID = 1;
  SetPlayerControls(0, 4);
  SetPlayerControls(1, 5);
  EXPECT_EQ(first.gamepadIndex, 0);
  EXPECT_EQ(second.gamepadIndex, 1);
  // Only device 0 is connected, so slot 1 stays empty and the second pig has nothing to read.
  EXPECT_EQ(config.gamepad[1], -1);
  sim.PressPad(0, B::Face4);
  sim.Step();
  EXPECT_TRUE(KeyPressTranslated(first, action::Up, PlayerControls(0)));
  EXPECT_FALSE(KeyPressTranslated(second, action::Up, PlayerControls(1)));
  EXPECT_FALSE(GamePadPressed(second, B::Face4));
  sim.Step();
  // Called without a scheme, the held test goes by the pig's own one, which SetPlayerControls
  // stored above.
  EXPECT_TRUE(KeyCheckTranslated(first, action::Up));
  EXPECT_FALSE(KeyCheckTranslated(second, action::Up));
  sim.Press(eng::key::Up);
  sim.Step();
  EXPECT_FALSE(KeyPressTranslated(first, action::Up, PlayerControls(0))) << "a pad scheme ignores the keyboard";
}

TEST(InputPad, NoPadMeansNoPadTestButTheKeyboardWorks) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig);
  EXPECT_FALSE(config.canGamepad);
  EXPECT_EQ(config.gamepad, (std::array<int, 4>{-1, -1, -1, -1}));
  sim.Press(eng::key::Enter);
  sim.Step();
  EXPECT_TRUE(KeyPressTranslated(config, action::Confirm));
  EXPECT_FALSE(GamePadPressTranslated(config, action::Up));
}

TEST(InputPad, PadsAreTakenOnceAtStartAndALaterPadWaits) {
  sim::GameSim sim;
  // The pads connect in the order 2, 1, yet the slots below hold 1, 2: they are filled by device
  // number.
  sim.ConnectPad(2);
  sim.ConnectPad(1);
  sim.Boot();  // no frame has run: the configuration's creation already sees both
  Config& config = *ConfigInstance();
  EXPECT_EQ(config.gamepad, (std::array<int, 4>{1, 2, -1, -1}));
  EXPECT_TRUE(config.canGamepad);
  EXPECT_TRUE(sim.Logged("Gamepad connected: 1"));
  EXPECT_FLOAT_EQ(sim.backend().script().PadDeadZone(2), 0.1f);
  sim.ConnectPad(0);
  sim.Step(5);
  EXPECT_EQ(config.gamepad, (std::array<int, 4>{1, 2, -1, -1}));
  EXPECT_FALSE(sim.Logged("Gamepad connected: 0"));
  // This is a slot and not a device number. Slot 1 holds device 2, so the press on pad 2 is the
  // one that must arrive.
  config.gamepadIndex = 1;
  sim.PressPad(2, B::Start);
  sim.Step();
  EXPECT_TRUE(GamePadPressed(config, B::Start));
}

TEST(InputPad, ZuvoUsesNoPadEvenWhenOneIsConnected) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig, {0}, sim::Edition("zuvo"));
  // Several frames pass, so a pad taken late, after the boot, would show up as well.
  sim.Step(3);
  EXPECT_FALSE(config.canGamepad);
  EXPECT_EQ(config.gamepad[0], -1);
  // Face1 means down in the yxab layout, so a pad in use would make the last check true.
  sim.PressPad(0, B::Face1);
  sim.Step();
  EXPECT_FALSE(GamePadPressed(config, B::Face1));
  EXPECT_FALSE(KeyPressTranslated(config, action::Down));
}

}  // namespace
