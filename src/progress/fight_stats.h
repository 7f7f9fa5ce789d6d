#pragma once
#include <string>

#include "core/state_hash.h"
#include "engine/game_api.h"
#include "progress/stat_map.h"

// The fight's statistics: the run map, the combo meter with its counter on the screen, and the
// fight time in whole seconds. One per fight scene.
class FightStats : public eng::Instance, public HashedState {
 public:
  // Armed at comboResetTime by every counted hit; running out ends the combo.
  static constexpr int kTimerComboEnd = 0;

  StatMap run;
  int comboMeter = 0, comboBest = 0, comboResetTime = 90;
  std::string comboStr;
  double comboTextStartScale = 1, comboTextScale = 1, comboTextScaleBase = 1;
  double comboTextScaleBump = 0.2, comboTextScaleDec = 0.05, comboTextScaleDec2 = 0.01, coboTextScaleInc = 0.05;
  int shake = 0;
  double shakeValue = 0;
  bool canShakeAngle = true;
  int second = 60;  // frames left of the current second of fight time

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnEndFrame() override;
  void OnDrawScreen() override;
  void OnDraw() override {}
  void HashState(StateHasher& h) const override;
};

// Ends the running combo: a combo longer than the fight's best becomes stat_top_combo, then the
// meter, the shake and the text scales start over.
void FightStatsEndCombo(FightStats& stats);

// The run map of the fight; outside a fight raising and setting do nothing and reading gives 0.
void RunStatIncrease(const std::string& key, double amount = 1);
void RunStatSet(const std::string& key, double value);
// 0 with a debug line for a key the run map lacks.
double RunStatValue(const std::string& key);
