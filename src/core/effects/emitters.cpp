/*
 * Emits the shared particle types as fans, circles, landing dust and explosions. Fans and circles
 * set the direction range on the type right before emitting, because another burst may have
 * changed it. Dust trails and explosions are left to DustLine and Boom objects, which carry on
 * over the following frames with the values set here after their creation.
 */
#include "core/effects/emitters.h"

#include <algorithm>
#include <cmath>

#include "core/effects/boom.h"
#include "core/effects/dust_line.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "engine/game_api.h"
#include "engine/math.h"

namespace {

void SetDirection(int type, double from, double to, double wobble = 0) {
  if (eng::ParticleType* t = eng::TheWorld().particles().Type(type)) t->direction = {from, to, 0, wobble};
}

void Emit(int system, int type, double x, double y, int count) {
  eng::TheWorld().particles().Emit(system, type, x, y, count);
}

// A trail of two bursts, 6 then 4 dust particles one frame apart, stepping `step` px in x.
void DustTrail(double x, double y, double minAngle, double maxAngle, double step, int system) {
  // The trail reads these fields only when its timer fires, so they can be set after Create.
  DustLine& trail = eng::Create<DustLine>(x, y);
  trail.partCount = 6;
  trail.partChange = -2;
  trail.times = 2;
  trail.delay = 1;
  trail.dist = step;
  trail.minAngle = minAngle;
  trail.maxAngle = maxAngle;
  trail.system = system;
}

// Dust under a landing body, and two trails from (x +- trailDx, trailY) running outward.
void Landing(double x, double burstY, double trailDx, double trailY, double step) {
  SetDirection(global.dust, 0, 180, 1);
  Emit(global.psBack, global.dust, x, burstY, 8);
  DustTrail(x + trailDx, trailY, 0, 90, step, global.ps);
  // Mirrors the trail before it: the negative step moves its second burst to the left.
  DustTrail(x - trailDx, trailY, 90, 180, -step, global.ps);
}

// `count` single particles, `step` degrees apart from `first`.
void EmitSpread(int system, double x, double y, int type, int count, double first, double step, double offset = 0) {
  double direction = first;
  for (int i = 0; i < count; ++i) {
    // Equal ends make the direction exact; it is set again for each particle since the type holds
    // just one range.
    SetDirection(type, direction, direction);
    const double rad = direction * eng::kDegToRad;
    Emit(system, type, x + offset * std::cos(rad), y - offset * std::sin(rad), 1);
    direction += step;
  }
}

}  // namespace

void SplatBloodParticles(double x, double y, int side, double angle, double range, int count, int type) {
  if (type == -1) {
    const Config* config = ConfigInstance();
    type = config ? config->bloodParticles : global.blood;
  }
  // Side -1 mirrors the fan: angle 30 and range 40 become 150 and an end of 110, which are then
  // ordered as 110 to 150.
  if (side == -1) angle = 180 - angle;
  const double end = angle + range * side;
  SetDirection(type, std::min(angle, end), std::max(angle, end));
  Emit(global.ps, type, x, y, count);
}

void LandingDust(double x, double groundLine) { Landing(x, groundLine + 24, 16, groundLine + 40, 24); }

void LandingDustDir(double x) { Landing(x, global.ground - 8, 0, global.ground, 12); }

void DropLeaves(double x) {
  const Camera* camera = eng::First<Camera>();
  if (!camera || camera->foregroundDrop == -1) return;
  // These trails run inward: the right one bursts at x + 16 and then at x - 8.
  DustTrail(x + 16, global.ground + 54, 0, 90, -24, global.ps);
  DustTrail(x - 16, global.ground + 54, 90, 180, 24, global.psPlayerFront);
  Emit(global.ps, camera->foregroundDrop, x, camera->foregroundDropPos, camera->foregroundDropAmt);
}

void MakeBoom(double x, double y, int generations, int children) {
  const eng::View& view = eng::SceneView();
  if (!(x > view.x - 64 && x < view.x + view.w + 64)) return;
  Boom& boom = eng::Create<Boom>(x, y);
  boom.maxGens = generations;
  // The child count holds for the root; puffs bred from it use 2.
  boom.maxChildren = children;
  CameraShake(30);
}

void PartCircle(int system, double x, double y, int type, int count) {
  if (count < 1) return;
  EmitSpread(system, x, y, type, count, static_cast<double>(eng::IRandom(360)), 360.0 / count);
}

void PartCircleTop(int system, double x, double y, int type, int count) {
  if (count < 1) return;
  const double step = 180.0 / count;
  // The half step centres the fan: 3 particles go to 30, 90 and 150 degrees.
  EmitSpread(system, x, y, type, count, step / 2, step);
}

void PartCircleBottom(int system, double x, double y, int type, int count) {
  if (count < 1) return;
  const double step = 180.0 / count;
  EmitSpread(system, x, y, type, count, 180 + step / 2, step);
}

void PartRange(int system, double x, double y, int type, double from, double to, int count, double offset) {
  if (count < 1) return;
  // The end itself is left out: 0 to 90 with 3 particles gives 0, 30 and 60.
  EmitSpread(system, x, y, type, count, from, std::abs(to - from) / count, offset);
}

void EmitToward(int system, int type, double x, double y, double from, double to, int count) {
  SetDirection(type, from, to);
  Emit(system, type, x, y, count);
}
