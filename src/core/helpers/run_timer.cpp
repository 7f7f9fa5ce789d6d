/*
 * Runs a timer by adding clock differences to a microsecond count, from which the milliseconds and
 * the text are derived. TimerStart sets direction, limit and the first delay; after that
 * OnBeginFrame counts the delay down, calls TimerUpdate and checks for the end. Every path that
 * starts or resumes counting must take a fresh lastTimer, or the idle time would be added at the
 * next update.
 */
#include "core/helpers/run_timer.h"

#include <cmath>
#include <sstream>

#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/pig_link.h"
#include "core/startup/config.h"
#include "core/startup/later.h"

namespace {

std::int64_t ClockMicros() { return eng::TheWorld().backend().clock().Micros(); }

std::int64_t Millis(double seconds) { return std::llround(seconds * 1000); }

// The counted microseconds in whole ms, the elapsed part rounded up: a timer counting up
// rounds up, one counting down rounds down.
std::int64_t WholeMillis(std::int64_t micros, int dir) {
  // Integer division cuts toward zero, so a negative remainder needs one less to round down. 1500
  // microseconds give 2 counting up and 1 counting down; -1500 give -1 and -2.
  const std::int64_t down = micros / 1000 - (micros % 1000 < 0 ? 1 : 0);
  return dir > 0 && micros % 1000 != 0 ? down + 1 : down;
}

// The text of the time; while counting, a few random milliseconds keep the last digits moving.
void RefreshText(Timer& self) {
  std::int64_t shown = self.time;
  // Only the text gets the extra; `time` stays exact for the end test and for TimerGetTime.
  if (self.dir != 0) shown += eng::IRandomRange(1, 3) + eng::IRandomRange(0, 7);
  self.timeStr = TimeFormatMs(shown);
}

std::string SecondsText(double seconds) {
  std::ostringstream out;
  out << seconds;
  return out.str();
}

}  // namespace

void Timer::OnCreate() {
  visible = true;
  endCallback = TimerEnded;
  lastTimer = ClockMicros();
  timeStr = TimeFormatMs(0);
}

void Timer::SetTime(std::int64_t milliseconds) {
  micros_ = milliseconds * 1000;
  time = milliseconds;
}

void TimerStart(Timer& self, double from, double to) {
  self.dir = from > to ? -1 : 1;
  self.SetTime(Millis(from));
  self.limit = Millis(to);
  self.lastTimer = ClockMicros();
  self.timeStr = TimeFormatMs(self.time);
  self.delay = self.updateFreq;
}

void TimerUpdate(Timer& self) {
  const std::int64_t now = ClockMicros();
  // A stopped timer has dir 0, so nothing is added, yet the reading below still moves on.
  self.micros_ += self.dir * (now - self.lastTimer);
  self.lastTimer = now;
  if (self.dir != 0) self.time = WholeMillis(self.micros_, self.dir);
  RefreshText(self);
}

void TimerStop(Timer& self) {
  TimerUpdate(self);
  self.delay = 0;
  // The test keeps the remembered direction when an already stopped timer is stopped again.
  if (self.dir != 0) self.stoppedDir = self.dir;
  self.dir = 0;
  // TimerUpdate wrote its text while dir was still set; this second pass shows the exact time.
  RefreshText(self);
}

void TimerResume(Timer& self) {
  if (self.dir != 0 || self.stoppedDir == 0) return;
  self.dir = self.stoppedDir;
  self.stoppedDir = 0;
  // A fresh reading: the stopped time is not counted.
  self.lastTimer = ClockMicros();
  self.delay = self.updateFreq;
  RefreshText(self);
}

void Timer::OnBeginFrame() {
  if (global.pause) {
    // The first paused frame still counts the time run since the last update. Each paused frame
    // then moves lastTimer on, so the pause itself is left out.
    if (!wasPaused) {
      wasPaused = true;
      TimerUpdate(*this);
    }
    lastTimer = ClockMicros();
    return;
  }
  wasPaused = false;
  // A delay of 0 means nothing is scheduled, so a timer that was created but not started does not
  // advance here.
  if (delay <= 0 || --delay > 0) return;
  TimerUpdate(*this);
  const bool ranOut = dir == -1 && time <= 0;
  const bool passedLimit = dir == 1 && limit != 0 && time > limit;
  if (!ranOut && !passedLimit) {
    delay = updateFreq;
    return;
  }
  delay = 0;
  // Stopped and set to the exact end value before the callback, which therefore sees a finished
  // timer rather than the overshoot.
  dir = 0;
  SetTime(ranOut ? 0 : limit);
  if (endCallback) endCallback();
  TimerUpdate(*this);
}

void Timer::OnDrawScreen() {
  const double centre = eng::SceneView().w / 2;
  const Config* config = ConfigInstance();
  // Font 0 is used while there is no Config object.
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(0.4);
  eng::DrawText(centre + 3, top + 3, timeStr);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawText(centre, top, timeStr);
}

void TimerAdd(double seconds) {
  eng::ForEach<Timer>([seconds](Timer& timer) {
    if (timer.dir != 1) return;
    // Only the count changes here; the second loop carries it into `time` and the text. A call
    // with 2.5 adds 2500000 microseconds and shows "+ 2.5s!".
    timer.micros_ += Millis(seconds) * 1000;
    later::ShowMessage("+ " + SecondsText(seconds) + "s!");
  });
  eng::ForEach<Timer>([](Timer& timer) { TimerUpdate(timer); });
}

std::int64_t TimerGetTime() {
  const Timer* timer = eng::First<Timer>();
  return timer ? timer->time : 0;
}

void TimerEnded() {
  ForEachPig([](PigLink& pig) { pig.Die(); });
}
