/*
 * Creates particles from a type's settings, then moves, ages and draws them frame by frame.
 * Emission rolls each random start value once and stores it in the particle, so stepping uses no
 * random numbers and later edits to the type leave live particles alone. A step moves a particle
 * by the values seen at its current age, then changes their bases for the next frame. Drawing
 * reads the same bases without altering them.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/math.h"

namespace eng {
namespace {

// Moves one particle and changes it for the next frame; false once its life is over.
bool Advance(Particle& p) {
  // The check comes before the move, so a particle with life 1 moves once, is still drawn at age
  // 1, and goes on the following step.
  if (p.age >= p.life) return false;
  const double speed = p.speed.Now(p.age);
  const double direction = p.direction.Now(p.age);
  // Unit vector of the course, with y down; reused for gravity while the course holds still.
  double ux = Dcos(direction), uy = -Dsin(direction);
  p.x += speed * ux;
  p.y += speed * uy;

  p.speed.base = std::max(0.0, p.speed.base + p.speed.change);
  p.direction.base += p.direction.change;
  p.size.base = std::max(0.0, p.size.base + p.size.change);
  p.angle.base += p.angle.change;
  if (p.gravityX != 0 || p.gravityY != 0) {
    // Gravity bends the course: speed and direction come back from the summed velocity.
    if (p.direction.wobble != 0 || p.direction.change != 0) {
      // The course used for the move may include wobble; starting again from the base keeps that
      // swing from being folded into the direction for good.
      ux = Dcos(p.direction.base);
      uy = -Dsin(p.direction.base);
    }
    const double vx = p.speed.base * ux + p.gravityX;
    const double vy = p.speed.base * uy + p.gravityY;
    p.speed.base = std::sqrt(vx * vx + vy * vy);
    // With no velocity left there is no angle to compute, so the old direction stays.
    if (p.speed.base > 0) p.direction.base = PointDirection(0, 0, vx, vy);
  }
  ++p.age;
  return true;
}

}  // namespace

double Particle::AlphaNow() const {
  // Make keeps life at 1 or more, so the division holds. At age 25 of 100, t is 0.25 and alpha
  // lies halfway between the first two values.
  const double t = std::clamp(static_cast<double>(age) / life, 0.0, 1.0);
  return t < 0.5 ? Lerp(alpha[0], alpha[1], t * 2) : Lerp(alpha[1], alpha[2], (t - 0.5) * 2);
}

double Particle::AngleNow() const {
  return angle.Now(age) + (angleFollowsMotion ? direction.Now(age) : 0);
}

ParticleSystem::ParticleSystem(double depth, UnitRandom random) : depth_(depth), random_(std::move(random)) {
  if (!random_) {
    LogWrite("particle system: no random source, every range takes its low end");
    random_ = [] { return 0.0; };
  }
}

void ParticleSystem::Emit(const ParticleType& type, double x, double y, int count) {
  for (int i = 0; i < count; ++i) particles_.push_back(Make(type, x, y));
}

void ParticleSystem::Step() {
  // Compacting in place keeps the survivors in emission order without allocating.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    if (!Advance(particles_[i])) continue;
    if (kept != i) particles_[kept] = particles_[i];
    ++kept;
  }
  particles_.resize(kept);
}

void ParticleSystem::Draw(Renderer& renderer) const {
  for (const Particle& p : particles_) {
    if (p.sprite == kNoSprite) continue;
    SpriteDraw d;
    d.sprite = p.sprite;
    d.frame = p.frame;
    d.x = static_cast<float>(p.x);
    d.y = static_cast<float>(p.y);
    // The base stops at 0, but wobble can still swing the size below it.
    d.xscale = d.yscale = static_cast<float>(std::max(0.0, p.size.Now(p.age)));
    d.angle = static_cast<float>(p.AngleNow());
    d.alpha = static_cast<float>(p.AlphaNow());
    renderer.DrawSprite(d);
  }
}

double ParticleSystem::Between(double low, double high) { return low == high ? low : Lerp(low, high, random_()); }

ParticleValue ParticleSystem::Start(const ParticleRange& range) {
  ParticleValue v;
  v.base = Between(range.min, range.max);
  v.change = range.change;
  v.wobble = range.wobble;
  // A random phase keeps particles emitted together from swinging in unison.
  if (range.wobble != 0) v.phase = Between(0, 2 * std::numbers::pi);
  return v;
}

Particle ParticleSystem::Make(const ParticleType& type, double x, double y) {
  Particle p;
  p.x = x;
  p.y = y;
  // These calls take numbers from random_ in turn, so reordering them changes what a seeded source
  // produces.
  p.size = Start(type.size);
  p.speed = Start(type.speed);
  p.direction = Start(type.direction);
  p.angle = Start(type.angle);
  p.angleFollowsMotion = type.angleFollowsMotion;
  p.gravityX = LengthDirX(type.gravity, type.gravityDirection);
  p.gravityY = LengthDirY(type.gravity, type.gravityDirection);
  p.alpha = type.alpha;
  const int low = std::max(1, std::min(type.lifeMin, type.lifeMax));
  const int high = std::max(1, std::max(type.lifeMin, type.lifeMax));
  // Adding 1 makes the upper end reachable: for 2 to 4, a roll of 0.9 gives 2 + 2 = 4.
  p.life = low == high ? low : std::min(high, low + static_cast<int>(random_() * (high - low + 1)));
  p.sprite = type.sprite;
  const int frames = std::max(1, type.frames);
  p.frame = type.randomFrame && frames > 1 ? std::min(frames - 1, static_cast<int>(random_() * frames)) : 0;
  return p;
}

}  // namespace eng
