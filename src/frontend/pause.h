#pragma once
#include <string>
#include <vector>

#include "frontend/menus.h"

// Toggles the pause of a fight: pausing stops and hides everything but the controllers, the
// camera, the HUD, the statistics objects and the menus; resuming removes every screen.
void PauseGame();

// The pause screen: touch buttons on touch editions, text items elsewhere, two frames in.
class PauseMenu : public Menu {
 public:
  static constexpr int kTimerItems = 0;
  MenuKind Kind() const override { return MenuKind::PauseMenu; }
  void OnCreate() override;
  void OnTimer(int index) override;
  void OnDestroy() override;
};

// "OFF", then 10% to 100%: the eleven sound levels a screen offers.
std::vector<std::string> SoundLevelOptions();
// The level whose tenth is exactly `level`; 0 ("OFF") when none is.
int ExactSoundLevel(double level);
// The nearest tenth of `level`.
int NearestSoundLevel(double level);
