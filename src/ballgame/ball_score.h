#pragma once
#include "core/state_hash.h"
#include "engine/game_api.h"

// The score panel at the top of the view: both scores, the players' names and, once the match
// is won, the winner's star. Enter restarts a finished match on the machine that serves.
class BallScore : public eng::Instance, public HashedState {
 public:
  static constexpr double kCardOffset = 54, kNameOffset = 114, kStarOffset = 84;
  static constexpr double kBelowViewTop = 96, kStarAbove = 42;
  static constexpr double kBump = 0.3;

  bool star = false;
  double starAngle = 0, starScale = 0;
  int winner = 0;  // -1 slot 0 won, 1 slot 1 won
  double p1bump = 0, p2bump = 0;

  void OnCreate() override;
  void OnKeyPress(int key) override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
};
