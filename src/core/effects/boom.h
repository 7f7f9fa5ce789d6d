#pragma once
#include "engine/game_api.h"

// One explosion puff. A boom is a tree of them: a puff breeds smaller ones around it, shows
// after its delay, grows, burns in its fire loop and turns to rising, fading smoke.
class Boom : public eng::Instance {
 public:
  static constexpr int kTimerSmoke = 0, kTimerBreed = 1;
  Boom() { depth = -990; }

  int child = 0;  // generation; 0 is the root
  int maxGens = 3, maxChildren = 5;
  int delay = 1, t = 0;
  double startScale = 0.5, maxScale = 1.7, scaleInc = 0.1;
  int lifeSpan = 20;
  bool remove = false, smokeIt = false;
  double alphaStep = 0.1;
  double minRadius = 0;  // least distance of its children

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnAnimationEnd() override { Destroy(); }

 private:
  void Breed();
  void Grow();

  bool smokeStarted_ = false;
};
