/*
 * Counts a hit into the run's statistics and the combo meter kept in FightStats, and restarts the
 * timer that ends the combo. Without a FightStats instance both calls do nothing.
 */
#include "combat/pig/combo.h"

#include <algorithm>

#include "progress/fight_stats.h"

namespace {
constexpr int kShakeBase = 10, kShakeCap = 30;  // frames
constexpr int kGrowthCap = 30;                  // hits after which the resting scale stays
constexpr double kMaxTextScale = 3;
}  // namespace

void ComboAddHit() {
  FightStats* stats = eng::First<FightStats>();
  if (!stats) return;
  RunStatIncrease("stat_total_hits");
  ++stats->comboMeter;
  if (stats->comboMeter >= 2) {
    // The 2nd hit shakes for 12 frames; from the 30th on it stays at 40.
    stats->shake = kShakeBase + std::min(stats->comboMeter, kShakeCap);
    // The even hits from 2 to 28 raise the resting scale.
    if (stats->comboMeter % 2 == 0 && stats->comboMeter < kGrowthCap) stats->comboTextScaleBase += stats->coboTextScaleInc;
    stats->comboTextScale = std::clamp(stats->comboTextScale + stats->comboTextScaleBump, 0.0, kMaxTextScale);
  }
  stats->timer[FightStats::kTimerComboEnd] = stats->comboResetTime;
}

void ResetCombo() {
  if (FightStats* stats = eng::First<FightStats>()) FightStatsEndCombo(*stats);
}
