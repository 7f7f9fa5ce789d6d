#include <gtest/gtest.h>

#include <functional>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/ids.h"
#include "support/booted_game.h"

namespace {

// Two fights from the same seed, one of them changed by `change` after the first frames; the
// hashes of both after a few more frames.
std::pair<std::uint64_t, std::uint64_t> Hashes(const std::function<void(Player&)>& change) {
  std::uint64_t hashes[2];
  for (int run = 0; run < 2; ++run) {
    sim::GameSim sim(7);
    Player* fighter = booted::EnterFight(sim);
    if (!fighter) return {0, 0};
    Player& pig = *fighter;
    sim.Step(3);
    if (run == 1) change(pig);
    sim.Step(2);
    hashes[run] = sim.StateHash();
  }
  return {hashes[0], hashes[1]};
}

TEST(StateHash, SameFightSameHash) {
  const auto [a, b] = Hashes([](Player&) {});
  EXPECT_EQ(a, b);
}

TEST(StateHash, SeesTheKindsOwnFieldsAndTheGlobals) {
  const std::function<void(Player&)> changes[] = {
      [](Player& pig) { pig.dead = true; },
      [](Player& pig) { pig.mpInput.Set(action::Down, true); },
      [](Player& pig) { pig.skin = "ninja"; },
      [](Player&) { global.kills += 1; },
      [](Player&) { global.bestCombo = 3; },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    const auto [a, b] = Hashes(changes[i]);
    EXPECT_NE(a, b) << "change " << i;
  }
}

}  // namespace
