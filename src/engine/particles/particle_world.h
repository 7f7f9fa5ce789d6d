#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/particles/particle_type.h"

namespace eng {

// The particle systems and types of a run, by number, so the game can keep them in plain
// globals. Numbers are never reused: a destroyed one stops resolving for good. -1 is none.
class ParticleWorld {
 public:
  explicit ParticleWorld(UnitRandom random);

  int CreateSystem(double depth);
  void DestroySystem(int system);
  ParticleSystem* System(int system);  // null (no log line) when unknown or destroyed

  int CreateType();  // a type with every setting at its default
  void DestroyType(int type);
  ParticleType* Type(int type);  // null (no log line) when unknown or destroyed

  // An unknown system or type is logged and the burst skipped.
  void Emit(int system, int type, double x, double y, int count);
  void Clear(int system);

  // The particle phase of a frame: every system steps once.
  void Step();
  // Every living system with its depth, in creation order, for the depth-sorted draw pass.
  template <class F>
  void ForEachSystem(F&& f) {
    for (auto& s : systems_)
      if (s) f(s->depth(), *s);
  }

 private:
  // The entry, or null after logging what `action` could not reach.
  ParticleSystem* SystemFor(int system, std::string_view action);
  ParticleType* TypeFor(int type, std::string_view action);

  UnitRandom random_;
  std::vector<std::unique_ptr<ParticleSystem>> systems_;
  std::vector<std::unique_ptr<ParticleType>> types_;
};

}  // namespace eng
