/*
 * Small angle and distance helpers; the direction tests normalise their angle first, so any finite
 * turn count works.
 */
#include "core/helpers/helpers_math.h"

#include <cmath>

#include "engine/log.h"

double NormalizedAngle(double angle) {
  // Without this test fmod would pass a NaN on to the callers' comparisons.
  if (!std::isfinite(angle)) {
    eng::LogWrite("NormalizedAngle: angle is not a finite number, using 0");
    return 0;
  }
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  // A tiny negative remainder plus 360 rounds to 360 itself.
  return a >= 360.0 ? 0.0 : a;
}

// Straight up and straight down are neither left nor right, and give 1 here.
int DirFromAngle(double angle) { return DirectionLeft(angle) ? -1 : 1; }

bool DirectionUp(double angle) {
  double a = NormalizedAngle(angle);
  return a > 0 && a < 180;
}

bool DirectionDown(double angle) {
  double a = NormalizedAngle(angle);
  return a > 180 && a < 360;
}

bool DirectionLeft(double angle) {
  double a = NormalizedAngle(angle);
  return a > 90 && a < 270;
}

bool DirectionRight(double angle) {
  double a = NormalizedAngle(angle);
  return (a >= 0 && a < 90) || a > 270;
}

// From 350 to 10 the plain difference is 340, not under 180, so the turn goes through 0 and gives
// 1.
int AngleDirection(double from, double to) {
  if (from < to) return to - from > 180 ? -1 : 1;
  if (to < from) return from - to < 180 ? -1 : 1;
  return 1;
}

double BounceOffAngle(double direction, double surface) { return 2 * surface - direction - 180; }

int DirFromDistance(double x1, double x2) { return x1 < x2 ? 1 : -1; }

int Dir(double x1, double x2) { return DirFromDistance(x1, x2); }

double Dist(double a, double b) { return std::abs(a - b); }

double reach(double value, double target, double step) {
  if (value < target) return std::fmin(value + step, target);
  return std::fmax(value - step, target);
}
