#pragma once
#include "engine/sprites.h"

namespace eng {

// A mask placed in the scene: an oriented box or a circle, with its axis-aligned bounds for
// a cheap first rejection.
struct Shape {
  enum class Kind { None, Box, Circle };
  Kind kind = Kind::None;
  double cx = 0, cy = 0;  // centre
  double hx = 0, hy = 0;  // box half extents along its own axes
  double ux = 1, uy = 0;  // box x axis in the scene
  double vx = 0, vy = 1;  // box y axis in the scene
  double radius = 0;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// Places `info`'s mask at (x, y): scaled first (a negative scale mirrors), then turned by
// `angle` degrees counter-clockwise about the origin. A "full" mask is the whole frame.
Shape PlaceMask(const SpriteInfo& info, double x, double y, double xscale, double yscale, double angle);

// Shapes that only touch do not overlap.
bool Overlap(const Shape& a, const Shape& b);
// Points on the edge are inside.
bool Contains(const Shape& s, double px, double py);

}  // namespace eng
