#pragma once
#include "core/globals.h"
#include "engine/game_api.h"

// A dust emitter that moves between bursts: `times` bursts of `partCount` (changing by
// `partChange`), `delay` frames apart, stepping `dist` px along `direction` and `yChange` px down.
class DustLine : public eng::Instance {
 public:
  static constexpr int kTimerBurst = 0;

  int partCount = 8, partChange = 0, times = 3, delay = 0;
  double dist = 16, direction = 0, yChange = 0;
  double minAngle = 0, maxAngle = 360;
  int system = global.ps;

  void OnCreate() override;
  void OnTimer(int index) override;

 private:
  double emitX_ = 0, emitY_ = 0;
  int bursts_ = 0;
};
