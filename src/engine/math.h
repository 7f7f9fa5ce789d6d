#pragma once
#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng {

// Degrees, counter-clockwise, with y growing downward (so "up" is 90 degrees and moves y down).
inline constexpr double kDegToRad = std::numbers::pi / 180.0;
// Tolerance for comparing fractional values that are stepped by 0.1 (scales, alphas, levels).
inline constexpr double kEpsilon = 1e-5;

inline double Dsin(double degrees) { return std::sin(degrees * kDegToRad); }
inline double Dcos(double degrees) { return std::cos(degrees * kDegToRad); }
inline double LengthDirX(double length, double direction) { return length * Dcos(direction); }
inline double LengthDirY(double length, double direction) { return -length * Dsin(direction); }

// Direction from (x1, y1) to (x2, y2) in [0, 360).
inline double PointDirection(double x1, double y1, double x2, double y2) {
  if (x1 == x2 && y1 == y2) return 0;
  double d = std::atan2(-(y2 - y1), x2 - x1) / kDegToRad;
  return d < 0 ? d + 360.0 : d;
}
inline double PointDistance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

// Signed smallest turn from `to` to `from`, in (-180, 180].
inline double AngleDifference(double from, double to) {
  double d = std::fmod(from - to, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

inline double Lerp(double a, double b, double t) { return a + (b - a) * t; }
inline double Clamp(double v, double lo, double hi) { return std::clamp(v, lo, hi); }
inline double Sign(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
inline bool NearlyEqual(double a, double b) { return std::abs(a - b) < kEpsilon; }

}  // namespace eng
