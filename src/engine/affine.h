#pragma once
#include <array>

#include "engine/math.h"

namespace eng {

// A 2D affine transform in screen coordinates (y grows downward, angles run counter-clockwise):
//   x' = a * x + c * y + tx,  y' = b * x + d * y + ty.
// Jointed bodies chain them: a limb's transform is its parent's times its own joint, so each part
// is placed relative to the one it hangs from and no drawing code needs trigonometry.
struct Affine2 {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2 Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine2 Scaling(double xscale, double yscale) { return {xscale, 0, 0, yscale, 0, 0}; }
  static Affine2 Rotation(double degrees) {
    const double cs = Dcos(degrees), sn = Dsin(degrees);
    return {cs, -sn, sn, cs, 0, 0};
  }
  // Moves to (x, y), turns by `angle` degrees, then scales (a negative scale mirrors): the way a
  // sprite is placed at its origin, and the way a limb hangs at its joint.
  static Affine2 Joint(double x, double y, double angle, double xscale = 1, double yscale = 1) {
    const double cs = Dcos(angle), sn = Dsin(angle);
    return {cs * xscale, -sn * xscale, sn * yscale, cs * yscale, x, y};
  }
  // Turns by `angle` degrees about the point (px, py), which stays where it is.
  static Affine2 About(double px, double py, double angle) {
    return Translation(px, py) * Rotation(angle) * Translation(-px, -py);
  }

  // `child` first, then this one: parent * joint places the joint's space inside the parent's.
  Affine2 operator*(const Affine2& child) const {
    return {a * child.a + c * child.b, b * child.a + d * child.b,
            a * child.c + c * child.d, b * child.c + d * child.d,
            a * child.tx + c * child.ty + tx, b * child.tx + d * child.ty + ty};
  }
  std::array<double, 2> Apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  friend bool operator==(const Affine2&, const Affine2&) = default;
};

}  // namespace eng
