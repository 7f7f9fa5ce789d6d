/*
 * Hands out systems and types as indices into two vectors of owned pointers. Destroying an entry
 * empties its slot but leaves it in place, so other numbers don't shift and the old one resolves
 * to null. Destroying, emitting and clearing go through SystemFor or TypeFor, which log a failed
 * lookup; System and Type stay silent.
 */
#include "engine/particles/particle_world.h"

#include <string>

#include "engine/log.h"

namespace eng {
namespace {

// The live entry under `id`, or null.
template <class T>
T* Lookup(std::vector<std::unique_ptr<T>>& slots, int id) {
  if (id < 0 || id >= static_cast<int>(slots.size())) return nullptr;
  return slots[static_cast<std::size_t>(id)].get();
}

void LogUnknown(std::string_view action, std::string_view what, int id) {
  LogWrite("particles: " + std::string(action) + " on unknown " + std::string(what) + " " + std::to_string(id) +
           ", ignored");
}

}  // namespace

ParticleWorld::ParticleWorld(UnitRandom random) : random_(std::move(random)) {}

int ParticleWorld::CreateSystem(double depth) {
  // Each system gets its own copy of the source, so the callable should refer to a shared
  // generator; one holding its state by value would repeat the same numbers in every system.
  systems_.push_back(std::make_unique<ParticleSystem>(depth, random_));
  return static_cast<int>(systems_.size()) - 1;
}

void ParticleWorld::DestroySystem(int system) {
  if (SystemFor(system, "destroy")) systems_[static_cast<std::size_t>(system)].reset();
}

ParticleSystem* ParticleWorld::System(int system) { return Lookup(systems_, system); }

int ParticleWorld::CreateType() {
  types_.push_back(std::make_unique<ParticleType>());
  return static_cast<int>(types_.size()) - 1;
}

// Live particles carry their own copies of the settings and outlast their type.
void ParticleWorld::DestroyType(int type) {
  if (TypeFor(type, "destroy")) types_[static_cast<std::size_t>(type)].reset();
}

ParticleType* ParticleWorld::Type(int type) { return Lookup(types_, type); }

void ParticleWorld::Emit(int system, int type, double x, double y, int count) {
  // The system is looked up first, so with both numbers unknown only one line is logged.
  ParticleSystem* target = SystemFor(system, "emit");
  if (!target) return;
  if (const ParticleType* kind = TypeFor(type, "emit")) target->Emit(*kind, x, y, count);
}

void ParticleWorld::Clear(int system) {
  if (ParticleSystem* target = SystemFor(system, "clear")) target->Clear();
}

void ParticleWorld::Step() {
  for (auto& s : systems_)
    if (s) s->Step();
}

ParticleSystem* ParticleWorld::SystemFor(int system, std::string_view action) {
  ParticleSystem* found = System(system);
  if (!found) LogUnknown(action, "system", system);
  return found;
}

ParticleType* ParticleWorld::TypeFor(int type, std::string_view action) {
  ParticleType* found = Type(type);
  if (!found) LogUnknown(action, "type", type);
  return found;
}

}  // namespace eng
