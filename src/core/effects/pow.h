#pragma once
#include "engine/game_api.h"

// Hit markers: the ring, the rocket warning and the hit mark itself. Creators set fields
// right after creating them, before the first timer runs.

// A ring that grows until it passes its largest size. Frame 1 is the ring of a hit on the pig.
class PowRipple : public eng::Instance {
 public:
  PowRipple() { depth = -1000; }
  double scale = 0.5, scaleInc = 0.08, scaleMax = 1.2;

  void OnCreate() override;
  void OnFrame() override;
  // Drawn at `scale`, whoever set it last.
  void OnDraw() override;
};

// The warning of an incoming rocket: turns and grows, shows its ring one frame in.
class PowAlert : public eng::Instance {
 public:
  static constexpr int kTimerEnd = 0, kTimerShow = 1;
  PowAlert() { depth = -1000; }
  double scale = 0.2, scaleInc = 0.05;
  int duration = 15;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
};

// A hit marker: one of three usual marks (or two pig marks), shown from its second frame,
// pushed away from the pig, with a ring and a ring of star sparks.
class Pow : public eng::Instance {
 public:
  static constexpr int kTimerEnd = 0, kTimerShow = 1;
  Pow() { depth = -1000; }
  double scale = 0.5, scaleInc = 0.05;
  int duration = 10;
  bool pig = false;  // a hit on the pig

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;

 private:
  void Show();
};
