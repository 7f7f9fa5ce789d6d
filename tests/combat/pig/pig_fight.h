#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "core/ids.h"
#include "support/booted_game.h"

namespace pigtest {

using eng::key::Down;
using eng::key::Left;
using eng::key::Right;
using eng::key::Up;

// A tap of one key after some quiet frames.
struct Move {
  int key;
  int wait;
};

// A fight booted in the game's own scenes with its sprite manifest, the pig standing and
// reading input, and no wolves but the test's own. Keys are tapped: pressed for one frame, let go in the next.
class PigFight : public ::testing::Test {
 public:
  void SetUp() override { Start(kModeClassic); }

  // Into a fight in `mode` (on `level`, or the configured one); with `ready` the pig has landed,
  // reset its stance and reads input.
  void Start(const std::string& mode, bool ready = true, const std::string& level = "") {
    owned_.reset();  // one world at a time
    owned_ = std::make_unique<sim::GameSim>();
    sim = owned_.get();
    booted::LoadSprites(*sim);
    ASSERT_NE(booted::EnterFight(*sim, booted::FightChoice{{}, mode, level, {}}), nullptr);
    booted::StopWaves(*sim);
    while (ready && Pig().step < 40) sim->Step();
  }

  Player& Pig() { return *sim->First<Player>(); }

  // One frame with these keys pressed in it.
  void Tap(std::initializer_list<int> keys) {
    for (int key : keys) sim->Press(key);
    sim->Step();
    for (int key : keys) sim->Release(key);
  }
  void Tap(int key) { Tap({key}); }
  // A tap, then `after` quiet frames.
  void TapThenWait(int key, int after) {
    Tap(key);
    sim->Step(after);
  }

  // The newest hitbox, or null.
  PlayerStrike* Newest() {
    PlayerStrike* newest = nullptr;
    sim->world().ForEach<PlayerStrike>([&](PlayerStrike& s) { newest = &s; });
    return newest;
  }
  // The code each move's tap made (-1 for none).
  std::vector<int> Codes(std::initializer_list<Move> moves) {
    std::vector<int> codes;
    for (const Move& m : moves) {
      sim->Step(m.wait);
      codes.push_back(TapCode(m.key));
    }
    return codes;
  }

  // The hitboxes made while `run` steps the world.
  template <class F>
  std::vector<PlayerStrike*> StrikesMadeBy(F&& run) {
    int before = 0;
    sim->world().ForEach<eng::Instance>([&](eng::Instance& i) { before = std::max(before, i.Id()); });
    run();
    std::vector<PlayerStrike*> made;
    sim->world().ForEach<PlayerStrike>([&](PlayerStrike& s) {
      if (s.Id() > before) made.push_back(&s);
    });
    return made;
  }
  // The hitboxes made by one frame with these keys pressed.
  std::vector<PlayerStrike*> TapStrikes(std::initializer_list<int> keys) {
    return StrikesMadeBy([&] { Tap(keys); });
  }
  std::vector<PlayerStrike*> StepStrikes() {
    return StrikesMadeBy([&] { sim->Step(); });
  }
  std::vector<PlayerStrike*> TapStrikes(int key) { return TapStrikes({key}); }
  // The code of the one hitbox a tap made; -1 for none.
  int TapCode(int key) {
    const std::vector<PlayerStrike*> made = TapStrikes(key);
    return made.empty() ? -1 : made.front()->idx;
  }

  sim::GameSim* sim = nullptr;

 private:
  std::unique_ptr<sim::GameSim> owned_;
};

}  // namespace pigtest
