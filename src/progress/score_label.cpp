/*
 * Each frame the label compares the picker's option and the configuration's mode and level with
 * those of its last lookup, and fetches the best score again when one of them differs. Drawing
 * then works from the stored number and text, and the label takes its position from the picker at
 * draw time.
 */
#include "progress/score_label.h"

#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "frontend/menu_item.h"
#include "frontend/menu_options.h"
#include "progress/best_scores.h"

namespace {
constexpr double kBelow = 24, kScale = 0.7, kTimeScale = 0.5, kStarScale = 0.5, kStarSlot = 42;

}  // namespace

void ScoreLabel::OnFrame() {
  if (drawIn > 0) --drawIn;
  const MenuItem* picker = parent.get();
  if (!picker) {
    // The label goes when its picker is gone, so nothing else has to destroy it.
    Destroy();
    return;
  }
  const Config* config = ConfigInstance();
  if (!config) return;
  const OptionRecord* shown = picker->Option();
  if (shown && shown->locked) {
    // Forgotten, so the best comes back with the next unlocked choice.
    scoreValue = 0;
    lastOption = -1;
    return;
  }
  if (picker->option == lastOption && config->mode == lastMode && config->level == lastLevel) return;
  scoreValue = BestScore();
  bestScore = BestScoreString(scoreValue, config->mode);
  lastOption = picker->option;
  lastMode = config->mode;
  lastLevel = config->level;
}

void ScoreLabel::OnDrawEnd() {
  const MenuItem* picker = parent.get();
  if (!picker) return;
  const Config* config = ConfigInstance();
  if (drawIn > 0 || scoreValue == 0 || !config || config->mode == kModeWolfball) return;
  x = picker->x;
  y = picker->y + kBelow;
  depth = picker->depth - 1;
  const double scale = config->mode == kModeHundredWolves ? kTimeScale : kScale;
  eng::DrawSetFont(config->mainFont);
  const double textWidth = eng::MeasureText(bestScore).width * scale;
  // Centres star and text together: text 100 wide at scale 0.7 takes 70, plus the slot of 42 makes
  // 112, so the star's centre is at x - 35 and the text starts at x - 14.
  const double left = x - (textWidth + kStarSlot) / 2;
  eng::DrawSpriteExt(SpriteIfAny("sprite_new_star"), 0, left + kStarSlot / 2, y, kStarScale, kStarScale, 0, eng::kWhite, 1);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(left + kStarSlot, y, bestScore, scale, scale, 0);
  eng::DrawSetVAlign(eng::VAlign::Top);
}
