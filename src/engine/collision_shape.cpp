/*
 * Builds boxes and circles in scene coordinates and tests them against each other and against
 * points. Every placed shape comes from MakeBox or MakeCircle, which also fill in the axis-aligned
 * bounds. Overlap depends on those bounds, as it rejects pairs by them before the exact test for
 * the two kinds. Code that moves or resizes a shape must therefore rebuild it or update the bounds
 * too.
 */
#include "engine/collision_shape.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"

namespace eng {
namespace {

Shape MakeBox(double left, double top, double right, double bottom, double x, double y, double xscale,
              double yscale, double angle) {
  // Scaling happens about the local origin, before the turn. A negative scale swaps the edges: 0
  // to 10 at xscale -1 becomes 0 to -10, with centre -5 and, thanks to abs below, half extent 5.
  const double x1 = left * xscale, x2 = right * xscale;
  const double y1 = top * yscale, y2 = bottom * yscale;
  const double lcx = (x1 + x2) / 2, lcy = (y1 + y2) / 2;
  // Most masks are not turned; skip the sine and cosine for them.
  const double c = angle == 0 ? 1 : Dcos(angle), s = angle == 0 ? 0 : Dsin(angle);
  Shape b;
  b.kind = Shape::Kind::Box;
  b.hx = std::abs(x2 - x1) / 2;
  b.hy = std::abs(y2 - y1) / 2;
  // With y growing downward, a counter-clockwise turn maps local (1, 0) to (c, -s).
  b.ux = c, b.uy = -s;
  b.vx = s, b.vy = c;
  // The centre turns about (x, y) too: a local centre of (5, 0) at 90 degrees lands 5 above the
  // position, at (x, y - 5).
  b.cx = x + lcx * c + lcy * s;
  b.cy = y - lcx * s + lcy * c;
  // Half extents of the upright box around the turned one: hx 8 and hy 2 at 90 degrees give ex 2
  // and ey 8.
  const double ex = b.hx * std::abs(c) + b.hy * std::abs(s);
  const double ey = b.hx * std::abs(s) + b.hy * std::abs(c);
  b.minX = b.cx - ex, b.maxX = b.cx + ex;
  b.minY = b.cy - ey, b.maxY = b.cy + ey;
  return b;
}

Shape MakeCircle(double radius, double x, double y, double xscale, double yscale) {
  Shape c;
  c.kind = Shape::Kind::Circle;
  c.cx = x, c.cy = y;
  // A circle stays a circle under uneven scaling by taking the larger factor: radius 4 at scales 2
  // and -3 becomes 12.
  c.radius = radius * std::max(std::abs(xscale), std::abs(yscale));
  c.minX = x - c.radius, c.maxX = x + c.radius;
  c.minY = y - c.radius, c.maxY = y + c.radius;
  return c;
}

double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

// Projection half-length of a box onto an axis.
double Reach(const Shape& b, double ax, double ay) {
  return b.hx * std::abs(Dot(b.ux, b.uy, ax, ay)) + b.hy * std::abs(Dot(b.vx, b.vy, ax, ay));
}

// Separating axis test: two boxes are apart exactly when their projections are apart on one of
// their four side directions.
bool BoxesOverlap(const Shape& a, const Shape& b) {
  const double dx = b.cx - a.cx, dy = b.cy - a.cy;
  const double axes[4][2] = {{a.ux, a.uy}, {a.vx, a.vy}, {b.ux, b.uy}, {b.vx, b.vy}};
  for (const auto& axis : axes) {
    // Negating "less than" makes both touching and NaN count as apart: half extents 5 and 5 with
    // centres 10 apart give 10 < 10, so no overlap.
    if (!(std::abs(Dot(dx, dy, axis[0], axis[1])) < Reach(a, axis[0], axis[1]) + Reach(b, axis[0], axis[1]))) {
      return false;
    }
  }
  return true;
}

bool BoxCircleOverlap(const Shape& box, const Shape& circle) {
  const double dx = circle.cx - box.cx, dy = circle.cy - box.cy;
  // In the box's own axes the nearest box point is a plain clamp. With hx 5, lx 8 leaves nx 3,
  // while a centre inside the box leaves 0 on both axes.
  const double lx = Dot(dx, dy, box.ux, box.uy), ly = Dot(dx, dy, box.vx, box.vy);
  const double nx = lx - std::clamp(lx, -box.hx, box.hx);
  const double ny = ly - std::clamp(ly, -box.hy, box.hy);
  return nx * nx + ny * ny < circle.radius * circle.radius;
}

}  // namespace

Shape PlaceMask(const SpriteInfo& info, double x, double y, double xscale, double yscale, double angle) {
  const Mask& m = info.mask;
  switch (m.kind) {
    case Mask::Kind::Box:
      return MakeBox(m.left, m.top, m.right, m.bottom, x, y, xscale, yscale, angle);
    case Mask::Kind::Full:
      // The frame's edges are measured from the sprite's origin: width 32 with xorigin 16 spans
      // -16 to 16.
      return MakeBox(-info.xorigin, -info.yorigin, info.width - info.xorigin, info.height - info.yorigin, x, y,
                     xscale, yscale, angle);
    case Mask::Kind::Circle:
      return MakeCircle(m.radius, x, y, xscale, yscale);
    case Mask::Kind::None:
      break;
  }
  return Shape{};
}

Shape BoxShape(double left, double top, double right, double bottom) {
  return MakeBox(std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom), 0, 0,
                 1, 1, 0);
}

// A negative radius would put minX above maxX and spoil the bounds test.
Shape CircleShape(double cx, double cy, double radius) { return MakeCircle(std::abs(radius), cx, cy, 1, 1); }

Shape LineShape(double x1, double y1, double x2, double y2) {
  // A box of no height along the segment, turned to its direction.
  const double length = std::hypot(x2 - x1, y2 - y1);
  // The box starts at the first point and runs along its local x axis: (0, 0) to (3, 4) gives
  // length 5. Having no thickness, it still hits a box it crosses, whose own extent keeps the
  // summed reach above zero.
  return MakeBox(0, 0, length, 0, x1, y1, 1, 1, PointDirection(x1, y1, x2, y2));
}

Bounds BoundsOf(const Shape& s) {
  // The shape's own zero bounds would otherwise read as a point at (0, 0).
  if (s.kind == Shape::Kind::None) return Bounds{};
  return Bounds{s.minX, s.minY, s.maxX, s.maxY};
}

bool Overlap(const Shape& a, const Shape& b) {
  if (a.kind == Shape::Kind::None || b.kind == Shape::Kind::None) return false;
  // Written so that a bound that is not a number rejects the pair.
  if (!(a.maxX > b.minX && b.maxX > a.minX && a.maxY > b.minY && b.maxY > a.minY)) return false;
  if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) return BoxesOverlap(a, b);
  if (a.kind == Shape::Kind::Box) return BoxCircleOverlap(a, b);
  if (b.kind == Shape::Kind::Box) return BoxCircleOverlap(b, a);
  // Squared distances avoid a square root; radii 3 and 2 with centres 5 apart give 25 < 25, so
  // touching circles do not overlap.
  const double dx = b.cx - a.cx, dy = b.cy - a.cy, r = a.radius + b.radius;
  return dx * dx + dy * dy < r * r;
}

bool Contains(const Shape& s, double px, double py) {
  const double dx = px - s.cx, dy = py - s.cy;
  switch (s.kind) {
    case Shape::Kind::Box:
      // Uses <= where Overlap uses a strict test, so an edge point is contained although shapes
      // sharing only that edge do not overlap.
      return std::abs(Dot(dx, dy, s.ux, s.uy)) <= s.hx && std::abs(Dot(dx, dy, s.vx, s.vy)) <= s.hy;
    case Shape::Kind::Circle:
      return dx * dx + dy * dy <= s.radius * s.radius;
    case Shape::Kind::None:
      break;
  }
  return false;
}

}  // namespace eng
