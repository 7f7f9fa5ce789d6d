#pragma once
#include "engine/game_api.h"

// What core's services do to the pig (and kinds built on it) without knowing its kind: the pig
// implements this beside eng::Instance.
class PigLink {
 public:
  virtual ~PigLink() = default;
  virtual const eng::Instance& Self() const = 0;
  virtual bool Dead() const = 0;
  // The pig's own death (the run timer running out, the developer's G key).
  virtual void Die() = 0;
  // Frames of its own shaking (a blast nearby).
  virtual void Shake(int frames) = 0;
  // Turns it to face right (1) or left (-1).
  virtual void Face(int dir) = 0;
};

// Every live pig in creation order.
template <class F>
void ForEachPig(F&& f) {
  eng::ForEach<eng::Instance>([&f](eng::Instance& inst) {
    if (auto* pig = dynamic_cast<PigLink*>(&inst)) f(*pig);
  });
}

// The first live pig, or null.
inline PigLink* FirstPig() {
  PigLink* first = nullptr;
  ForEachPig([&first](PigLink& pig) {
    if (!first) first = &pig;
  });
  return first;
}

// The first pig exists and is alive.
inline bool FirstPigAlive() {
  const PigLink* pig = FirstPig();
  return pig && !pig->Dead();
}
