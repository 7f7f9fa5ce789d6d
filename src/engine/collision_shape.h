#pragma once
#include "engine/bounds_grid.h"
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

// Areas that are not an instance's mask, for queries: a box from its edges, a circle, and a line
// segment (a box without thickness, so a line of sight is one query).
Shape BoxShape(double left, double top, double right, double bottom);
Shape CircleShape(double cx, double cy, double radius);
Shape LineShape(double x1, double y1, double x2, double y2);
// The axis-aligned bounds; empty for no shape.
Bounds BoundsOf(const Shape& s);

// Shapes that only touch do not overlap; nor does a shape placed at a position that is not a number.
bool Overlap(const Shape& a, const Shape& b);
// Points on the edge are inside.
bool Contains(const Shape& s, double px, double py);

}  // namespace eng
