/*
 * Runs the fight's combo counter and its clock, and gives other code access to the run statistics.
 * OnEndFrame updates the counter's text, scale and shake, and OnDrawScreen draws from those
 * values. When the combo timer runs out, FightStatsEndCombo records a new best and resets the
 * counter. The RunStat functions look up the FightStats object on each call, so they can be called
 * when no fight exists.
 */
#include "progress/fight_stats.h"

#include <algorithm>

#include "core/startup/config.h"
#include "core/debug/debug_log.h"
#include "core/startup/edition.h"
#include "core/globals.h"
#include "core/text/translation.h"
#include "core/helpers/helpers_text.h"

namespace {
// Below this count the shadow under the counter is olive, from it on red.
constexpr int kRedComboFrom = 20;
// The counter starts settling slowly once this few frames of the timeout remain.
constexpr int kSlowSettleFrames = 30;
}  // namespace

void FightStats::OnCreate() {
  run = RunStatMap();
  // On mobile and in the browser the counter still shakes in position but is not rotated.
  canShakeAngle = !(Mobile() || Browser());
}

void FightStats::OnTimer(int index) {
  if (index == kTimerComboEnd) FightStatsEndCombo(*this);
}

void FightStats::OnEndFrame() {
  if (comboMeter > 1) {
    comboStr = UpperCaseAscii(_s("label_combo", comboMeter));
    // Above its base the scale drops by 0.05 a frame, so 1.4 over a base of 1.2 takes about four
    // frames. Once there, it shrinks by 0.01 a frame towards 1, but only in the timer's last 30
    // frames. A negative timer is not running and is left out.
    if (comboTextScale > comboTextScaleBase) {
      comboTextScale -= comboTextScaleDec;
    } else if (timer[kTimerComboEnd] >= 0 && timer[kTimerComboEnd] < kSlowSettleFrames && comboTextScale > 1) {
      comboTextScale -= comboTextScaleDec2;
    }
  }
  if (shake > 0) {
    // The range follows the frames left, so the shake fades out: 10 remaining frames pass 5.0, the
    // next frame 4.5.
    shakeValue = eng::TheWorld().random().Random(shake / 2.0);
    --shake;
  } else {
    shakeValue = 0;
  }
  // Paused frames are skipped here: the object stays active while the game is paused.
  if (second > 0 && !global.pause && --second == 0) {
    second = 60;
    run["stat_fight_time"] += 1;
  }
}

void FightStats::OnDrawScreen() {
  if (comboMeter <= 1) return;
  const Config* config = ConfigInstance();
  const double x = eng::SceneView().w - 18 + shakeValue;
  const double scale = comboTextScale * 0.5;
  const double angle = canShakeAngle ? shakeValue : 0;
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Right);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetAlpha(1);
  // The coloured copy is drawn first and 2 px lower, so the white text covers it and leaves a
  // shadow. A combo of 19 is olive, 20 is red.
  eng::DrawSetColor(comboMeter < kRedComboFrom ? eng::Color{128, 128, 0} : eng::Color{255, 0, 0});
  eng::DrawTextTransformed(x, 152 + shakeValue, comboStr, scale, scale, angle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawTextTransformed(x, 150 + shakeValue, comboStr, scale, scale, angle);
}

void FightStats::HashState(StateHasher& h) const {
  for (const auto& [key, value] : run) h.Text(key), h.Value(value);
  for (int v : {comboMeter, comboBest, comboResetTime, shake, second}) h.Value(v);
  for (double v : {comboTextScale, comboTextScaleBase, shakeValue}) h.Value(v);
  h.Text(comboStr);
}

void FightStatsEndCombo(FightStats& stats) {
  // Compared before the meter is cleared; a combo that only equals the best changes nothing.
  if (stats.comboMeter > stats.comboBest) {
    stats.run[kTopComboStat] = stats.comboMeter;
    stats.comboBest = stats.comboMeter;
  }
  stats.comboMeter = 0;
  stats.shake = 0;
  // The base is reset along with the scale, so the next combo does not settle at the size the last
  // one had grown to.
  stats.comboTextScale = stats.comboTextScaleBase = stats.comboTextStartScale;
}

void RunStatIncrease(const std::string& key, double amount) {
  if (FightStats* stats = eng::First<FightStats>()) stats->run[key] += amount;
}

void RunStatSet(const std::string& key, double value) {
  if (FightStats* stats = eng::First<FightStats>()) stats->run[key] = value;
}

double RunStatValue(const std::string& key) {
  const FightStats* stats = eng::First<FightStats>();
  if (!stats) return 0;
  // Looking up with find leaves the map unchanged, so reading an unknown key cannot alter the
  // state that HashState covers.
  const auto it = stats->run.find(key);
  if (it != stats->run.end()) return it->second;
  Log("UNDEFINED: " + key);
  return 0;
}
