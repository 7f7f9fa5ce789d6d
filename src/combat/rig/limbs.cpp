/*
 * Turns a wanted limb angle into a sense, a speed and a length of sweep, which the pair's frame
 * step then uses up.
 */
#include "combat/rig/limbs.h"

#include <cmath>

#include "combat/rig/body_parts.h"
#include "core/helpers/helpers_math.h"

void MoveHandToAngle(BodyLegs& pair, int limb, double angle, double speed, int direction) {
  Limb& l = pair.Of(limb);
  l.angle = NormalizedAngle(l.angle);
  const double a = l.angle;
  if (direction == 0) direction = AngleDirection(a, NormalizedAngle(angle));
  l.spd = speed;
  l.dir = direction;
  double dist = 0;
  if (direction == 1) {
    // Crossing zero: from 350 up to 10 gives 20.
    dist = angle < a ? 360 - a + angle : angle - a;
  } else {
    dist = angle < a ? angle - a : 360 - angle + a;
  }
  l.dist = std::abs(dist);
}
