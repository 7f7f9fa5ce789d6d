#pragma once
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "engine/backend.h"
#include "engine/particles/particle_type.h"

namespace eng {

// A random source returning reals in [0, 1); the world's seeded generator in the game.
using UnitRandom = std::function<double()>;

// A wobbling value swings once every this many frames.
inline constexpr double kWobblePeriod = 24;

// One property on its course: `base` moves by `change` each frame, and the value seen is the
// base swung by the wobble, from a phase of the particle's own.
struct ParticleValue {
  double base = 0, change = 0, wobble = 0, phase = 0;
  double Now(int age) const {
    if (wobble == 0) return base;
    return base + wobble * std::sin(phase + age * (2 * std::numbers::pi / kWobblePeriod));
  }
};

struct Particle {
  double x = 0, y = 0;
  ParticleValue size, speed, direction, angle;
  double gravityX = 0, gravityY = 0;  // added to the velocity each frame
  std::array<double, 3> alpha{1, 1, 1};
  int age = 0, life = 1;  // frames lived, and frames to live
  SpriteId sprite = kNoSprite;
  int frame = 0;
  bool angleFollowsMotion = false;

  double AlphaNow() const;
  double AngleNow() const;  // the picture's rotation as drawn
};

// A drawing depth and the particles living at it. Particles are kept oldest first and drawn
// in that order, so the newest lie on top.
class ParticleSystem {
 public:
  ParticleSystem(double depth, UnitRandom random);

  double depth() const { return depth_; }
  void SetDepth(double depth) { depth_ = depth; }

  // `count` particles of `type` at (x, y); a count below 1 emits nothing.
  void Emit(const ParticleType& type, double x, double y, int count);
  void Clear() { particles_.clear(); }
  // One frame: each particle moves, changes and ages; one that has lived its life is removed.
  void Step();
  void Draw(Renderer& renderer) const;

  int Count() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  Particle Make(const ParticleType& type, double x, double y);
  ParticleValue Start(const ParticleRange& range);
  double Between(double low, double high);

  double depth_;
  UnitRandom random_;
  std::vector<Particle> particles_;
};

}  // namespace eng
