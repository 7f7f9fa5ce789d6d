/*
 * Fills a table of particle looks into the engine and keeps the resulting handles in the shared
 * globals, where effect code picks them up. ParticlesInit has to run first, because until then the
 * handles are -1 and there is nothing to emit into. ParticlesClear and ParticlesCleanup both take
 * global.ps as the sign that the systems exist, so the three systems they handle must be made and
 * dropped together.
 */
#include "core/effects/particles.h"

#include <string_view>

#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/game_api.h"

namespace {

// One row of the type table: what every burst of the type starts from.
struct TypeRow {
  // Points at the field of `global` that receives the new type's number. ResetGlobals assigns over
  // that object in place, so the address stays good while the number returns to -1.
  int* handle;
  std::string_view picture;
  bool randomFrame;
  eng::ParticleRange size, speed, direction, angle;
  bool angleFollowsMotion;
  double gravity;
  std::array<double, 3> alpha;
  int lifeMin, lifeMax;
};

// Rows are filled by position, so a new TypeRow field must go in at the same place in each row. A
// range given with fewer numbers leaves the rest at ParticleRange's own defaults.
std::vector<TypeRow> TypeTable() {
  constexpr std::array<double, 3> kOpaque{1, 1, 1};
  constexpr std::array<double, 3> kHalfFade{1, 0.75, 0.5};
  const eng::ParticleRange kAnyWay{0, 360}, kUpward{45, 135}, kFlung{65, 115}, kNone{0, 0};
  return {
      {&global.blood, "particle_blood", false, {0.3, 0.6}, {8, 10, -0.1}, kAnyWay, kNone, false, 0.3, kHalfFade, 25, 30},
      {&global.bloodStars, "particle_star", false, {0.3, 0.6}, {8, 10, -0.1}, kAnyWay, kNone, false, 0.3, kHalfFade, 25, 30},
      {&global.smoke, "particle_smoke", false, {0.4, 0.5, 0.02}, {2, 3, -0.3}, kAnyWay, {0, 360, 1, 0.1}, false, 0,
       {0.8, 0.7, 0.5}, 20, 25},
      {&global.confeti, "particle_confetti", true, {0.5, 1}, {5, 9, -0.3}, {20, 160, 0, 30}, {0, 360, 10, 30}, false,
       0.5, kOpaque, 80, 110},
      {&global.puf, "particle_smoke", false, {0.3, 1, 0.03}, {3, 3, -0.05}, kAnyWay, {0, 360, 1}, false, 0,
       {1, 0.6, 0.2}, 15, 25},
      {&global.sparks, "particle_spark", false, {0.3, 0.5, 0.005}, {8, 9, -0.2}, kAnyWay, {0, 360, 0, 5}, false, 0.4,
       kHalfFade, 15, 20},
      {&global.woodParts, "particle_splinter", true, {0.9, 1.5}, {10, 14, -0.03}, kFlung, {0, 360, 8}, false, 0.4,
       kOpaque, 80, 120},
      {&global.feathers, "particle_feather", true, {0.5, 0.7}, {4, 5, -0.1}, kUpward, {0, 360, 3, 30}, true, 0.3,
       kOpaque, 80, 120},
      {&global.waterDrops, "particle_water", true, {0.4, 0.8}, {9, 12, -0.07}, kFlung, kNone, true, 0.4, kOpaque, 80,
       120},
      {&global.leaves, "particle_leaf", false, {0.5, 0.9}, {6, 7, -0.1}, kUpward, {0, 360, 3, 30}, false, 0.3, kOpaque,
       80, 120},
      {&global.starSparks, "particle_star", false, {0.7, 1.3}, {9, 10, -0.5}, kNone, {0, 360}, false, 0,
       {0.7, 0.6, 0.5}, 15, 20},
      {&global.stars, "particle_star", false, {0.6, 1.4}, {2, 3}, kUpward, {0, 360}, false, 0.1, kOpaque, 15, 20},
      {&global.hearts, "particle_heart", false, {0.6, 1.4}, {2, 3}, kUpward, {0, 360}, true, 0.1, kOpaque, 15, 20},
      {&global.dust, "dust_forest", false, {0.2, 0.3, 0.012}, {2, 3, -0.17}, kUpward, {0, 360}, false, 0.04,
       {1, 1, 0.1}, 30, 40},
  };
}

}  // namespace

// Each run overwrites the stored handles, so it belongs once at the start of a world, before
// anything emits particles.
void ParticlesInit() {
  eng::World& world = eng::TheWorld();
  eng::ParticleWorld& particles = world.particles();
  global.psSuperFront = particles.CreateSystem(-1004);
  global.ps = particles.CreateSystem(-999);
  global.psPlayerFront = particles.CreateSystem(-11);
  global.psBack = particles.CreateSystem(100);
  for (const TypeRow& row : TypeTable()) {
    *row.handle = particles.CreateType();
    // The type is looked up through the number just stored, so the handle must be written before
    // this line.
    eng::ParticleType& type = *particles.Type(*row.handle);
    // A missing picture only skips the sprite; the type still gets its motion, alpha and life, and
    // its handle is valid for emitters.
    if (eng::SpriteId picture = SpriteIfAny(row.picture); picture != eng::kNoSprite)
      type.SetSprite(world.sprites(), picture, row.randomFrame);
    type.size = row.size;
    type.speed = row.speed;
    type.direction = row.direction;
    type.angle = row.angle;
    type.angleFollowsMotion = row.angleFollowsMotion;
    type.gravity = row.gravity;
    type.alpha = row.alpha;
    type.SetLife(row.lifeMin, row.lifeMax);
  }
}

void ParticlesClear() {
  // After ParticlesCleanup this test makes the call do nothing, as it does before ParticlesInit.
  if (global.ps == -1) return;
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  for (int system : {global.ps, global.psPlayerFront, global.psBack}) particles.Clear(system);
}

void ParticlesCleanup() {
  if (global.ps == -1) return;
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  for (int system : {global.ps, global.psPlayerFront, global.psBack}) particles.DestroySystem(system);
  // Back to -1 so that later clears and cleanups stop at their first test. The super-front system
  // and the type handles keep their numbers.
  global.ps = global.psPlayerFront = global.psBack = -1;
}
