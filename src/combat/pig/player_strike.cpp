/*
 * Gives the pig's strike a brief life as a hitbox and passes on what it touches. Creation stamps
 * it with a strike id and starts a first timer, which starts a second that destroys it. Until then
 * the collision table sends wolves, rig heads, rig bodies and items to their handlers.
 */
#include "combat/pig/player_strike.h"

#include <string>

#include "combat/hits/strike_contacts.h"
#include "combat/items/item.h"
#include "combat/pig/catching.h"
#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/startup/config.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/draw.h"

void PlayerStrike::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&PlayerStrikeHitsWolf>();
  collide.With<&PlayerStrikeHitsRigHead>();
  collide.With<&PlayerStrikeHitsRigBody>();
  collide.With<&PlayerStrike::TouchItem>();
}

void PlayerStrike::TouchItem(Item& item) {
  // Either one may already have been used up by an earlier touch, and must not count twice.
  if (!Destroyed() && !item.Destroyed()) PlayerHitsProjectile(player.get(), *this, item);
}

void PlayerStrike::OnCreate() {
  Attack::OnCreate();
  strikeid = StrikeIdNow();
  // Waiting one tick before reading `duration` lets the creator change it after this call.
  timer[kTimerArm] = 1;
  idx = 0;
  SetSprite(SpriteIfAny("strike_swoosh"));
}

void PlayerStrike::OnTimer(int index) {
  // The later timer is counted down in this same pass, so one more frame makes `duration`.
  if (index == kTimerArm) timer[kTimerEnd] = duration + 1;
  if (index == kTimerEnd) Destroy();
}

void PlayerStrike::OnDraw() {
  DrawSelf();
  const Config* config = ConfigInstance();
  if (!config || !config->dev) return;
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawTextTransformed(x, y, std::to_string(idx) + "\n" + std::to_string(gap), 0.6, 0.6, 0);
  // Alignment and colour are shared drawing state, so they are put back for whatever draws next.
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetColor(eng::kWhite);
}

void PlayerStrike::HashState(StateHasher& h) const {
  Attack::HashState(h);
  for (int v : {duration, dir, gap, maxHits, hits}) h.Value(v);
  for (bool v : {canCatch, ignorable, hasProjectile}) h.Value(v);
  h.Value(player.handle().slot);
}
