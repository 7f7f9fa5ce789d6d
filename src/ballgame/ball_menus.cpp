#include "ballgame/ball_menus.h"

#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "ballgame/ball_settings.h"

void BallModeMenuOpen() {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  for (const BallSettingRow& row : BallSettingRows()) {
    if (row.inMenu) BallConfigChange(row.mid, BallSettingInitialOption(row, *mode));
  }
}
