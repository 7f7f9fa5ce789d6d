/*
 * Checks how keys and remote flags become the actions up, down, left, right and confirm. The table
 * lists the keys of schemes 0 to 5, and Expected looks up the answer that the press, held and
 * release tests are compared with. Each test drives a key through whole frames: a press shows on
 * the first frame, a hold on later ones, and a release on the frame after letting go. Pigs add two
 * cases, a scheme of their own for each player and flags in place of keys for a remote pig.
 */
#include "core/input/input_actions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "combat/pig/player.h"
#include "core/input/input_pad.h"
#include "core/input/player_controls.h"
#include "core/startup/scenes.h"
#include "support/booted_game.h"

namespace {
using eng::key::Letter;
using eng::key::Numpad;

// For each scheme, the keys that press each action.
const std::map<int, std::map<int, std::set<int>>> kPressTable{
    {0, {{action::Up, {38, Letter('W'), Numpad(8), Letter('Z')}},
         {action::Down, {40, Letter('S'), Numpad(5), Numpad(2)}},
         {action::Right, {39, Letter('D'), Numpad(6)}},
         {action::Left, {37, Letter('A'), Numpad(4), Letter('Q')}},
         {action::Confirm, {eng::key::Enter, eng::key::Space}}}},
    {1, {{action::Up, {38}}, {action::Down, {40}}, {action::Right, {39}}, {action::Left, {37}}}},
    {2, {{action::Up, {Letter('W'), Letter('Z')}}, {action::Down, {Letter('S')}}, {action::Right, {Letter('D')}},
         {action::Left, {Letter('A'), Letter('Q')}}}},
    {3, {{action::Up, {Numpad(8)}}, {action::Down, {Numpad(5), Numpad(2)}}, {action::Right, {Numpad(6)}},
         {action::Left, {Numpad(4)}}}},
    {4, {}},
    {5, {}},
};

// Collects the keys in a set, so one that serves several schemes, such as W in 0 and 2, is pressed
// only once. The three extra keys show that a key outside the table triggers nothing.
std::set<int> AllKeys() {
  std::set<int> keys{Letter('E'), Numpad(7), eng::key::Escape};  // keys of no action
  for (const auto& [scheme, actions] : kPressTable)
    for (const auto& [code, ks] : actions) keys.insert(ks.begin(), ks.end());
  return keys;
}

// The scheme must be 0 to 5, because at() throws for any other. A code without an entry gives
// false, as confirm does under scheme 1.
bool Expected(int scheme, int code, int key) {
  const auto& actions = kPressTable.at(scheme);
  const auto it = actions.find(code);
  return it != actions.end() && it->second.count(key) > 0;
}

// 65 and 0 have no entry in the table, so no key may ever press, hold or release them.
const std::vector<int> kCodes{action::Up, action::Down, action::Left, action::Right, action::Confirm, 65, 0};

TEST(InputActions, EveryKeyPressesExactlyItsActionsUnderEachScheme) {
  sim::GameSim sim;
  Config& config = booted::Boot(sim, kRoomConfig);
  for (int key : AllKeys()) {
    sim.Press(key);
    sim.Step();
    for (int scheme = -1; scheme <= 6; ++scheme)
      for (int code : kCodes) {
        // The range test comes first because Expected would throw for -1 and 6, the schemes just
        // outside the table, which must press nothing.
        const bool expected = scheme >= 0 && scheme <= 5 && Expected(scheme, code, key);
        EXPECT_EQ(KeyPressTranslated(config, code, scheme), expected)
            << "key " << key << " scheme " << scheme << " action " << code;
      }
    // Held, then released, under all inputs; confirm has no held or released test.
    sim.Step();
    // On the second frame the press is over although the key is still down, so only the held test
    // may answer true.
    for (int code : kCodes) {
      EXPECT_FALSE(KeyPressTranslated(config, code, 0)) << key;
      EXPECT_EQ(KeyCheckTranslated(config, code), code != action::Confirm && Expected(0, code, key)) << key;
    }
    sim.Release(key);
    sim.Step();
    for (int code : kCodes) {
      EXPECT_FALSE(KeyCheckTranslated(config, code)) << key;
      EXPECT_EQ(KeyReleaseTranslate(config, code), code != action::Confirm && Expected(0, code, key)) << key;
    }
  }
}

TEST(InputActions, SecondPlayerHoldsAndReleasesUnderItsOwnScheme) {
  sim::GameSim sim;
  booted::Boot(sim, kRoomConfig);
  Player& first = eng::Create<Player>(400, 400);
  Player& second = eng::Create<Player>(800, 400);
  // The ID ties the pig to its player slot, so it must be set before SetPlayerControls(1, ...) can
  // reach this pig.
  second.ID = 1;
  // Scheme 2 reads the letters and scheme 1 the arrow keys, so the two pigs share no key.
  SetPlayerControls(0, 2);
  SetPlayerControls(1, 1);
  sim.Press(Letter('W'));
  sim.Step(2);
  EXPECT_TRUE(KeyCheckTranslated(first, action::Up));
  EXPECT_FALSE(KeyCheckTranslated(second, action::Up));
  // The action codes double as arrow key codes, so pressing action::Up presses key 38, which
  // belongs to the second pig alone.
  sim.Press(action::Up);
  sim.Step();
  EXPECT_TRUE(KeyCheckTranslated(second, action::Up));
  sim.Release(action::Up);
  sim.Release(Letter('W'));
  sim.Step();
  EXPECT_TRUE(KeyReleaseTranslate(first, action::Up));
  EXPECT_TRUE(KeyReleaseTranslate(second, action::Up));
  sim.Press(Letter('S'));
  sim.Step();
  sim.Release(Letter('S'));
  sim.Step();
  EXPECT_TRUE(KeyReleaseTranslate(first, action::Down));
  EXPECT_FALSE(KeyReleaseTranslate(second, action::Down));
}

TEST(InputActions, RemotePigPressesComeFromItsFlags) {
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  Player& remote = eng::Create<Player>(800, 400);
  remote.controllable = false;
  sim.Press(Letter('A'));
  sim.Step();
  EXPECT_FALSE(KeyPressTranslated(remote, action::Left));
  EXPECT_TRUE(KeyCheckTranslated(remote, action::Left));  // held tests read the keys here

  // With the flag set, the press counts though no key for right is down, and passing scheme 3
  // changes nothing. The held test ignores the flag.
  remote.mpInput.Set(action::Right, true);
  EXPECT_TRUE(KeyPressTranslated(remote, action::Right, 3));
  EXPECT_FALSE(KeyCheckTranslated(remote, action::Right));
  remote.mpInput.Set(action::Right, false);
  EXPECT_FALSE(KeyPressTranslated(remote, action::Right));
}

TEST(InputActions, OnlyThePigItselfIsPlayedFromOverThere) {
  // A type derived from Player takes its presses from the keyboard even when controllable is
  // false, so its flag for up has no effect below.
  struct BuiltOnThePig : Player {};
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  BuiltOnThePig& other = eng::Create<BuiltOnThePig>(800, 400);
  other.controllable = false;
  other.mpInput.Set(action::Up, true);
  sim.Press(action::Left);
  sim.Step();
  EXPECT_FALSE(KeyPressTranslated(other, action::Up));
  EXPECT_TRUE(KeyPressTranslated(other, action::Left));
}

TEST(InputActions, CodesThatAreNoActionHoldNothing) {
  PerAction<int> values;
  values.Set(action::Down, 7);
  // A value stored under a code that is no action is dropped, and reading such a code gives the
  // default 0 instead of failing.
  values.Set(65, 9);
  EXPECT_EQ(values[action::Down], 7);
  EXPECT_EQ(values[65], 0);
  EXPECT_EQ(values[action::Up], 0);
}

}  // namespace
