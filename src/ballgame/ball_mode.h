#pragma once
#include <array>
#include <string>

#include "ballgame/ball_settings.h"
#include "core/state_hash.h"
#include "engine/game_api.h"

class Player;
class BallButton;

// `Config.type` of a ball scene entered by joining an online match.
inline constexpr int kTypeJoined = 2;

// The ball game's match controller: the settings, the two pigs, serving, the wait after a
// point and the restart line. One lives as long as the ball scene, created at (0, 0).
class BallMode : public eng::Instance, public BallSettings, public HashedState {
 public:
  static constexpr double kHomeOffset = 256;  // a pig's start, left or right of the middle
  static constexpr double kServeReach = 96;   // a serve starts this far in from its pig
  static constexpr double kServeLift = 32;    // and this far above the controller
  static constexpr double kDevStickReach = 48, kDevStickSpeed = 8;

  bool gameOver = false;
  int weapons = 2;
  int spawnTime = 90;  // frames of the wait after a point
  bool isServer = true;
  std::array<std::string, 2> names;
  eng::Ref<Player> p1, p2;
  int serveTo = 0;
  int p1score = 0, p2score = 0;
  int respawn = 0;  // frames left of the wait
  eng::Ref<BallButton> b1, b2;

  void OnCreate() override;
  void OnFrame() override;
  void OnKeyPress(int key) override;
  void OnDrawScreen() override;
  void HashState(StateHasher& h) const override;
};

// The scene's match controller; null outside the ball game.
BallMode* TheBallMode();
// The pig of slot 0 or 1; null when that slot has none.
Player* BallSlotPig(const BallMode& mode, int slot);

// A pig for the slot at its home spot, facing the middle, dressed and with `hp` hit points.
Player& BallModeCreatePlayer(BallMode& mode, int slot, const std::string& outfit, double hp);
// One ball for the slot `serveTo`, which then passes to the other slot.
void BallModeServe(BallMode& mode);
// One ball, and a second when two are played at a time.
void BallModeServeAll(BallMode& mode);
