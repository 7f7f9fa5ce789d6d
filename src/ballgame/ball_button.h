#pragma once
#include "core/state_hash.h"
#include "engine/game_api.h"

class Ball;

// A side button on the ground of one half: a ball lights it, and a lit button gives the other
// side a point or sends a wolf in from its side. It goes out on its own after a while.
class BallButton : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerOut = 0;
  static constexpr int kLitFrames = 120;
  static constexpr double kFromMiddle = 416, kBelowGroundPos = 72;

  int ID = 0;  // 0 on slot 0's half, 1 on slot 1's
  bool on = false;

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void HashState(StateHasher& h) const override;

  void TouchBall(Ball& ball);
};

// The burst, the crack and 120 lit frames, whoever lit it.
void BallButtonLight(BallButton& button);
// The button has just been lit: a point, or a wolf, by the match's button setting.
void BallButtonClicked(BallButton& button);
