#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

class PlayerStrike;

// A balloon target of the tutorial: it grows in, bobs, and pops when a strike touches it or
// after 300 frames at full size; every pop lets the tutorial go on.
class Target : public eng::Instance, public HashedState {
 public:
  static constexpr int kLifeFrames = 300;

  std::string dir = "top";  // the strike it asks for: "down", "right", "up" or "left"
  int delay = 0;            // frames before it shows
  int life = 0;             // frames spent at full size
  double scale = 0.1;
  int step = 0;
  int img_dir = 1;  // 1 left of the pig, -1 right of it (mirrored)

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override;
  void OnDestroy() override;
  void HashState(StateHasher& h) const override;

  // The arrow's angle before the balloon's own tilt.
  double ArrowAngle() const;
};

void TargetTouchesStrike(Target& balloon, PlayerStrike& strike);

// The controls picture that the tutorial shows near the view's bottom right.
class ControlsBanner : public eng::Instance, public HashedState {
 public:
  std::string infoText;  // caption on touch editions
  double yOff = 128, yTarget = -144;
  bool hide = false;     // slides down and ends
  int step = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDrawScreen() override;
  void HashState(StateHasher& h) const override;
};

// The tutorial's third set shows the second controls picture.
void ControlsBannerShowSecond(ControlsBanner& banner);

// A hand that shows where to tap or swipe on a touch screen; only one at a time.
class TutorialThumb : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerEnd = 0;
  static constexpr int kLifeFrames = 600;

  std::string state = "none";  // "tap" or "swipe"
  int dir = 1;                 // 1 the view's left edge, -1 its right edge
  int swipeDir = 1;            // 1 up, -1 down
  double scale = 1, tapAngle = 15, loff = 0, xoff = 0, yoff = 0;
  int delay = 0;
  double swipeRange = 128;
  int rest = 0;  // frames left standing at the end of a stroke

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
  void HashState(StateHasher& h) const override;

  void Place();
};

inline constexpr char kThumbTap[] = "tap";
inline constexpr char kThumbSwipe[] = "swipe";

// On releases that count as mobile: a hand hint on that side; null elsewhere.
TutorialThumb* TutorialThumbCreate(const std::string& state, int side, int swipeDir);
// Removes the hints that the pig's presses this frame satisfy.
void TutorialThumbsSatisfy(bool left, bool right, bool down, bool up);
void TutorialThumbsRemove();
