#pragma once
// The arrow a player presses to strike at the nearest living wolf: for long scripted fights in
// which every wave gets beaten, whatever comes.
#include <cmath>

#include "combat/pig/player.h"
#include "combat/wolves/enemy.h"
#include "engine/keys.h"
#include "engine/world.h"

namespace scripted {

// eng::key::None while no wolf lives.
inline int KeyTowardNearestWolf(eng::World& world, const Player& pig) {
  const Enemy* nearest = nullptr;
  world.ForEach<Enemy>([&](const Enemy& wolf) {
    if (!wolf.dead && (!nearest || std::abs(wolf.x - pig.x) < std::abs(nearest->x - pig.x))) nearest = &wolf;
  });
  if (!nearest) return eng::key::None;
  return nearest->x < pig.x ? eng::key::Left : eng::key::Right;
}

}  // namespace scripted
