#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"

// The fight's HUD: the pig's face and bacon bits, the kill count with its wolf head, the best
// score to beat, and on touch editions the pause button. Drawn on the screen layer.
class MobileButton;

class GameUI : public eng::Instance, public HashedState {
 public:
  static constexpr int kTimerFlash = 0;  // a hit on the pig flashes the face

  double maxHp = 10, hp = 10;  // copied from the pig every frame
  double sixth = (10 + 1) / 6.0;  // divisor of the face frame, fixed from the starting hit points
  int dmgIdx = 0;
  bool gotDmg = false;
  double alpha = 1, startAlpha = 1, endAlpha = 0.3, alphaDec = 0.1;
  double scale = 1, bumpScale = 1.2, scaleDec = 0.05;
  double wolfScale = 1;  // the wolf-head icon beside the kill count; a kill bumps it
  std::string scoreString = "0";
  bool scoreReached = false;  // this fight's kills reached the best; the star stays
  bool compareScore = true;   // timed runs keep a best time, not kills
  bool drawHealth = true;     // the game-over screen turns the HUD off
  eng::Ref<MobileButton> button;  // the pause button on touch editions

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override {}
  void OnDrawScreen() override;
  void HashState(StateHasher& h) const override;

  // The face frame for these hit points (5, the dead face, is the drawing's own choice).
  int FaceFrame() const;

 private:
  void PlaceButton();
  void DrawKillCounter(double width);
  void DrawBest(double width);
  void DrawHealth();
};
