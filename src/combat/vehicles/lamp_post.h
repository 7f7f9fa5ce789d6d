#pragma once
#include "combat/vehicles/vehicle.h"

class BodyCore;

// A street lamp of the city. A wolf knocked into it is caught at its head and lit up until it
// dies; the right-hand post faces left. It never takes a strike for its wolf.
class LampPost : public Vehicle {
 public:
  static constexpr int kHoldFrames = 30;  // frames held before the wolf dies
  int hookedTimer = 0;  // frames since it caught its wolf
  int step = 0;
  double basex = 0, basey = 0;
  bool wasLit = false;  // it has caught a wolf in this fight

  static void DeclareCollisions(eng::CollisionTable& collide);
  void OnCreate() override;
  void OnEndFrame() override;
  void OnDraw() override;
  std::optional<ShadowSpot> Shadow() const override;
  void HashState(StateHasher& h) const override;
};

// A rig wolf touching the post: caught when the post holds none and the wolf flies from a blow.
void LampPostCatches(LampPost& post, BodyCore& wolf);
