#pragma once
#include "engine/game_api.h"

// The title logo of the main screens: it drops in with a whoosh, then its pig pops in.
class Logo : public eng::Instance {
 public:
  static constexpr double kPigRight = 107, kPigDown = 38;

  double xoff = 0, yoff = -128;
  bool animate = true;
  bool drawpig = false;
  double pigx = kPigRight;
  double pigs = 1, pigsb = 0.6;  // the pig's scale and its extra pop-in scale
  double piga = 0;               // the pig's wobble, in degrees
  bool whooshPlayed = false, popPlayed = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawEnd() override;
};

// Makes the logo unless one exists; the start-game screen shows it standing (animate false).
void ShowLogo(bool animate);
