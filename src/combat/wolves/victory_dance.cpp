/*
 * Makes one pass over the wolves, stripping each, dead ones included, then sends jointed bodies to
 * their dance act and the plain standing ones to a dance run by the dance flag.
 */
#include "combat/wolves/victory_dance.h"

#include "combat/hits/drops.h"
#include "combat/rig/poses.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/pogo_wolf.h"
#include "core/helpers/sprite_lookup.h"

namespace {
constexpr double kWalkerDepth = -30, kDancerDepth = -11;
}  // namespace

void EnemyVictoryDance() {
  eng::ForEach<EnemyWolf>([](EnemyWolf& wolf) {
    DropHat(wolf);
    if (wolf.depth == kWalkerDepth) wolf.depth = kDancerDepth;
    wolf.stuckProjectile = eng::kNoSprite;
    if (auto* body = dynamic_cast<BodyCore*>(&wolf)) SwitchToAct(*body, act::kDance);
    // The types must match exactly, so a kind derived from EnemyWolf, such as a jointed body, is
    // not given the sprite dance.
    const bool dancer = eng::IsExactly<EnemyWolf>(wolf) || (eng::IsExactly<EnemyWolfPogo>(wolf) && !wolf.onStick);
    if (wolf.dead || !dancer) return;
    wolf.dance = true;
    wolf.SetSprite(SpriteIfAny("sprite_wolf_jumpy"));
    wolf.frameSpeed = 0.1;
    wolf.x -= wolf.dir * static_cast<double>(6 + eng::IRandom(12));
  });
}
