#pragma once
// Holds only what the pig needs so far: the run map and the combo meter.
#include <string>

#include "engine/game_api.h"
#include "progress/stat_map.h"

// The statistics of one fight and its combo meter.
class FightStats : public eng::Instance {
 public:
  static constexpr int kTimerComboEnd = 0;  // armed by each combo hit

  StatMap run;
  int comboMeter = 0, comboBest = 0;
  int comboResetTime = 90;  // frames without a hit that end a combo
  int shake = 0;
  double comboTextStartScale = 1, comboTextScale = 1, comboTextScaleBase = 1;
  double comboTextScaleBump = 0.2, coboTextScaleInc = 0.05;

  void OnTimer(int index) override;
  void OnDraw() override {}
};

// The end of a combo: its length is kept as the best when it beats it, then all rests.
void FightStatsEndCombo(FightStats& stats);

// Nothing happens without a FightStats.
void RunStatIncrease(const std::string& key, double amount = 1);
void RunStatSet(const std::string& key, double value);
double RunStatValue(const std::string& key);
