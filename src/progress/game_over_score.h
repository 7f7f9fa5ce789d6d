#pragma once
#include <array>

#include "core/state_hash.h"
#include "engine/game_api.h"

// The animated game-over score: a pig's head drops in from above the view, the kills count up
// under it, a ring of bacon bits fills around it and a star marks a count that reaches the best.
class GameOverScore : public eng::Instance, public HashedState {
 public:
  static constexpr int kRingPositions = 35;

  double kills = 0, best = 0;  // given by the creator
  double displayScore = 0;
  int countSpeed = 1, counter = 1;
  double countAdd = 1;
  double basex = 0, basey = 0;
  double yOffset = -300;
  bool inPosition = false;
  int freeze = 0;
  int shake = 0;
  double bump = 1;
  int step = 0;
  bool star = false;
  double starScale = 0, starAngle = 0;
  double headAlpha = 0, textAlpha = 0, headAngle = 0;
  double scoreSize = 0.8;
  eng::Color scoreColor;
  // The pop of each big bit: extra size (0 until it pops, then from 4 down to 1) and turn.
  std::array<double, 50> mainBitScales{}, mainBitAngles{};
  bool countScore = true;
  double scoreStep = 25, killsPerBit = 5;

  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
  void HashState(StateHasher& h) const override;
  // How far left of its middle the settled head and ring reach, at any turn of their pictures.
  double LeftReach() const;

 private:
  void CountUp();
  void DrawRing(double centreX, double centreY);
  void PopBigBit(int bit, double bitX, double bitY);
};
