#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/game_api.h"

// The stopwatch of the scripted runs: real time from the engine's clock, paused time left
// out, brought up to date every `updateFreq` frames and drawn at the top of the screen. It
// can count down and call `endCallback` when it runs out or passes its limit.
class Timer : public eng::Instance {
 public:
  static constexpr double kTop = 20;

  std::int64_t time = 0;   // ms, as of the last update
  std::int64_t limit = 0;  // ms; 0 counting up is no limit
  int dir = 1;             // 1 up, -1 down, 0 stopped
  int stoppedDir = 0;      // the way it counted before TimerStop; 0 not stopped so
  std::string timeStr;
  int updateFreq = 10;
  int delay = 0;  // frames to the next update; 0 none scheduled
  std::int64_t lastTimer = 0;  // clock reading of the last update, microseconds
  bool wasPaused = false;
  std::function<void()> endCallback;
  double top = kTop;  // screen y of the time's top; the game-over score pushes it below itself

  void OnCreate() override;
  void OnBeginFrame() override;
  void OnDrawScreen() override;
  void OnDraw() override {}

 private:
  friend void TimerStart(Timer&, double, double);
  friend void TimerUpdate(Timer&);
  friend void TimerStop(Timer&);
  friend void TimerResume(Timer&);
  friend void TimerAdd(double);
  void SetTime(std::int64_t milliseconds);
  // Whole microseconds counted, so rounding to `time` happens once and never drifts.
  std::int64_t micros_ = 0;
};

// Counts down from `from` to `to` seconds when from > to, else up from `from` (to 0: no end).
void TimerStart(Timer& self, double from, double to);
void TimerUpdate(Timer& self);
void TimerStop(Timer& self);
// A timer stopped by TimerStop counts on from its stopped time; the time in between is left out.
void TimerResume(Timer& self);
// A penalty for every timer that counts up, with a message; every timer then updates.
void TimerAdd(double seconds);
// The first timer's time in ms, 0 without one.
std::int64_t TimerGetTime();
// The default end: every pig dies.
void TimerEnded();
