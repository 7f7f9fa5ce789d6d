#pragma once
#include <gtest/gtest.h>

#include <string>

#include "ballgame/ball.h"
#include "ballgame/ball_mode.h"
#include "combat/pig/player.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "support/booted_game.h"

namespace balltest {

// Boots the game with its sprites (the balls, buttons and pig masks collide by them) and enters
// the ball scene from the menus; its match controller, or null (a failure is recorded).
inline BallMode* EnterBallGame(sim::GameSim& sim, const BuildSettings& build = {}) {
  booted::LoadSprites(sim);
  sim.Boot(build);
  if (sim.StepUntilScene(kRoomStart, 300) < 0) {
    ADD_FAILURE() << "the menus never opened";
    return nullptr;
  }
  sim.Step(6);
  ConfigInstance()->mode = kModeWolfball;
  eng::GotoScene(kRoomVolleyBall);
  sim.Step();
  booted::SettleCamera(sim);  // so the ceiling stays put
  BallMode* mode = sim.First<BallMode>();
  if (!mode) ADD_FAILURE() << "no match controller in the ball scene";
  return mode;
}

// A test inside a fresh ball scene, before the first serve.
class BallGame : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(EnterBallGame(sim), nullptr); }
  BallMode& mode() { return *sim.First<BallMode>(); }
  Player& pig(int slot) { return *BallSlotPig(mode(), slot); }
  // A ball placed by hand, moving `speed` along `direction`.
  Ball& PlaceBall(double x, double y, double speed, double direction) {
    Ball& ball = eng::Create<Ball>(x, y);
    ball.speed = speed;
    ball.direction = direction;
    return ball;
  }

  sim::GameSim sim;
};

}  // namespace balltest
