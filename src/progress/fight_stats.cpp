#include "progress/fight_stats.h"

void FightStats::OnTimer(int index) {
  if (index == kTimerComboEnd) FightStatsEndCombo(*this);
}

void FightStatsEndCombo(FightStats& stats) {
  if (stats.comboMeter > stats.comboBest) {
    RunStatSet("stat_top_combo", stats.comboMeter);
    stats.comboBest = stats.comboMeter;
  }
  stats.comboMeter = 0;
  stats.shake = 0;
  stats.comboTextScale = stats.comboTextScaleBase = stats.comboTextStartScale;
}
