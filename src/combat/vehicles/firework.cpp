/*
 * Takes a rocket from entry through high and low passes to its blast. Two flags steer it:
 * hadCollision alone means it was deflected and spins on, still able to hit a wolf, while destruct
 * as well means it is already blowing up. OnFrame picks the flight or the spin by the first flag,
 * and the contact handlers test the flags before acting. A blast only sets kTimerEnd to 1; OnTimer
 * does the destroying, so the rocket stays valid for the rest of the frame.
 */
#include "combat/vehicles/firework.h"

#include <algorithm>
#include <cmath>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/pig/combo.h"
#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "combat/rig/body_parts.h"
#include "combat/wolves/firework_buddy.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "progress/achievements.h"

namespace {
constexpr double kEntryHeight = 256, kEntryOutside = 512;
constexpr double kTurnOutside = 256;
constexpr double kHighSpeed = 10, kLowSpeed = 12;
constexpr double kLowAboveGround = 48, kBandBelowGround = 64;
constexpr double kDeflectedSpeedGain = 0.1, kDeflectedTurn = 2;
constexpr double kWhooshReach = 512, kSmokeBehind = 140, kDustAhead = 70;
constexpr int kWhooshEvery = 12, kSmokeEvery = 2;
constexpr double kPigThrownUp = 16;

void EndNextFrame(Firework& rocket) { rocket.timer[Firework::kTimerEnd] = 1; }

// Where the blast that ends a rocket goes off when it meets a wolf: ahead of its nose.
double NoseX(const Firework& rocket) { return rocket.direction == 0 ? rocket.x + 64 : rocket.x - 64; }

// The blast that ends a rocket, and its rider thrown off.
void Explode(Firework& rocket, double boomX, int boomChildren, bool countsCombo) {
  // With destruct up, Spin sets off no second blast while the end timer runs out. An undeflected
  // rocket doesn't turn in that time either, because its rotDir is still 0.
  rocket.hadCollision = true;
  rocket.destruct = true;
  PlaySoundAtGain(sfx::kExplosion, 0.1);
  MakeBoom(boomX, rocket.y, 1, boomChildren);
  EndNextFrame(rocket);
  FireworkBuddy* buddy = rocket.buddy.get();
  // The rider's hookTo proves that it is still mounted; the rocket's own link to it does not.
  if (!buddy || buddy->hookTo.get() != &rocket) return;
  if (countsCombo) ComboAddHit();
  BuddyThrownOff(*buddy, rocket);
}

void FlyHigh(Firework& rocket) {
  rocket.xscale = rocket.dir;
  rocket.step += 1;
  rocket.dir = DirFromAngle(rocket.direction);
  const double width = eng::TheWorld().SceneWidth();
  // The side is tested together with the heading, because the rocket enters from beyond an edge
  // and is still out there just after a turn. In a room 1000 wide, one flying right turns once x
  // is above 1256; on the next frame dir is -1, so the same x is not counted twice.
  if (rocket.dir == 1 && rocket.x > width + kTurnOutside) {
    rocket.direction = 180;
    rocket.dirChanges += 1;
  } else if (rocket.dir == -1 && rocket.x < -kTurnOutside) {
    rocket.direction = 0;
    rocket.dirChanges += 1;
  } else {
    // The wobble of at most half a degree is rebuilt around the level heading each time, so it
    // can't add up into a drift.
    rocket.direction = (rocket.dir == 1 ? 0 : 180) + 0.5 * std::sin(0.1 * rocket.step);
  }
  // Two turns mean that both high crossings are done. From then on y is written again every frame,
  // which cancels the wobble's rise and fall and keeps the exact comparison in SmokeAndSound true.
  if (rocket.dirChanges > 1) {
    rocket.attackMode = true;
    rocket.y = global.groundPos + kLowAboveGround;
    rocket.speed = kLowSpeed;
  }
}

void Spin(Firework& rocket) {
  // Speed grows while the turn stays at a fixed number of degrees a frame, so the loop widens and
  // carries the rocket towards the limits tested below.
  rocket.direction += rocket.rotSpeed * rocket.rotDir;
  rocket.speed += kDeflectedSpeedGain;
  if (!rocket.destruct && (rocket.y < 0 || rocket.y > global.groundPos + kBandBelowGround)) {
    rocket.destruct = true;
    PlaySoundAtGain(sfx::kExplosion, 0.1);
    MakeBoom(rocket.x, rocket.y, 1, 6);
    EndNextFrame(rocket);
  }
}

void SmokeAndSound(Firework& rocket) {
  // In flight step grows by two a frame, so 12 means every sixth frame there and every twelfth in
  // the spin.
  if (rocket.step % kWhooshEvery == 0) {
    if (const Player* pig = eng::Nearest<Player>(rocket.x, rocket.y)) {
      const auto gain = RocketWhooshGain(eng::PointDistance(rocket.x, rocket.y, pig->x, pig->y));
      if (gain) PlaySoundAtGain(sfx::kWhoosh, *gain);
    }
  }
  if (rocket.step % kSmokeEvery != 0) return;
  const double back = rocket.direction + 180;
  EmitToward(global.ps, global.smoke, rocket.x + eng::LengthDirX(kSmokeBehind, back),
             rocket.y + eng::LengthDirY(kSmokeBehind, back), back - 2, back + 2, 1);
  if (rocket.attackMode && rocket.y == global.groundPos + kLowAboveGround) {
    EmitToward(global.ps, global.dust, rocket.x + kDustAhead * rocket.dir, global.ground + 12, 0, 180, 2);
  }
}

}  // namespace

// Within 256 px the quotient reaches its cap and the gain is 0.12; at 400 px it is 0.02 + 0.064 =
// 0.084.
std::optional<double> RocketWhooshGain(double distance) {
  if (distance >= kWhooshReach) return std::nullopt;
  // Right on top of the pig it is as loud as it gets, not a division by zero.
  const double nearness = distance > 0 ? 25.6 / distance : 0.1;
  return 0.02 + std::min(0.1, nearness);
}

void Firework::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&RocketHitsWolf>();
  collide.With<&RocketHitsHead>();
  collide.With<&RocketHitsPig>();
}

void Firework::OnCreate() {
  Attack::OnCreate();
  idx = strike::kRocket;
  dmg = 100;
  isExplosive = true;
  SetSprite(SpriteIfAny("firework"));
  frameSpeed = 0.1;
  speed = kHighSpeed;
  const eng::View& view = eng::SceneView();
  y = global.ground - kEntryHeight;
  // The x it was created with only tells the side; the real start is 512 px outside the view on
  // that side.
  if (x > eng::TheWorld().SceneWidth()) {
    direction = 180;
    x = view.x + view.w + kEntryOutside;
    eng::Create<PowAlert>(view.x + view.w, y);
  } else {
    direction = 0;
    x = view.x - kEntryOutside;
    eng::Create<PowAlert>(0, y);
  }
  dir = DirFromAngle(direction);
  xscale = dir;
  FireworkBuddy& rider = eng::Create<FireworkBuddy>(x, y);
  rider.hookTo = *this;
  buddy = rider;
}

void Firework::OnFrame() {
  if (hadCollision) {
    Spin(*this);
  } else {
    FlyHigh(*this);
  }
  // Leftward flight is mirrored through xscale, so the angle needs half a turn more: a heading of
  // 180 is drawn at 360, which is level.
  angle = dir == 1 ? direction : direction + 180;
  step += 1;
  SmokeAndSound(*this);
}

void Firework::OnTimer(int index) {
  if (index != kTimerEnd) return;
  // Only a rider still on it goes down with it; one struck off earlier is already falling.
  if (FireworkBuddy* rider = buddy.get(); rider && rider->hookTo.get() == this) {
    const int d = DirFromAngle(direction);
    rider->knockBack = true;
    rider->hookTo.reset();
    rider->kbAngle = -10 * d;
    rider->vSpeed = 10;
    rider->kbSpeed = 8 * d;
    rider->dead = true;
  }
  Destroy();
}

void Firework::Deflect() {
  depth -= 1;
  hadCollision = true;
  // Flying right in a low pass, the direction goes from about 0 to 2, then 4, and the rocket
  // climbs; flying left it goes 180, 178, 176 and climbs too. In a high pass the sign is reversed
  // and it dives.
  rotSpeed = kDeflectedTurn;
  rotDir = attackMode ? dir : -dir;
}

void Firework::HashState(StateHasher& h) const {
  Attack::HashState(h);
  h.Text(ID);
  for (int v : {step, dirChanges, rotDir}) h.Value(v);
  for (bool v : {attackMode, hadCollision, destruct}) h.Value(v);
  h.Value(rotSpeed);
  h.Value(buddy.handle().slot);
}

void RocketWolfDestroy(Firework& rocket, const eng::Instance& at) {
  MakeBoom(at.x, at.y, 1, 2);
  Explode(rocket, NoseX(rocket), 4, true);
}

void RocketHitsPig(Firework& rocket, Player& pig) {
  // A deflected rocket passes through the pig, as does one that is already blowing up.
  if (rocket.hadCollision || pig.dead) return;
  pig.vSpeed = kPigThrownUp;
  pig.knockBack = true;
  PlayerTakesHit(pig, rocket);
  Explode(rocket, rocket.x, 8, false);
}

void RocketHitsHead(Firework& rocket, BodyHead& head) {
  auto* body = dynamic_cast<EnemyWolf*>(head.core.get());
  if (rocket.destruct || !body || body->Destroyed()) return;
  if (!body->kb && !rocket.hadCollision) return;
  // Spin turns direction without touching dir, so dir is worked out again before the blow is made
  // from the rocket.
  rocket.dir = DirFromAngle(rocket.direction);
  EnemyTakesHit(*body, BlowFrom(rocket));
  RocketWolfDestroy(rocket, head);
}

void RocketHitsWolf(Firework& rocket, EnemyWolf& wolf) {
  // Once it is blowing up it touches nothing more, so a wolf touched twice in a frame counts once.
  if (rocket.destruct || wolf.Destroyed()) return;
  // Without this a deflected rocket could blow up on the very rider that was just struck off it.
  if (rocket.buddy.get() == &wolf) return;
  // Read before Explode, which raises hadCollision on undeflected rockets as well.
  const bool deflected = rocket.hadCollision;
  if (!wolf.knockBack && !deflected) return;
  rocket.dir = DirFromAngle(rocket.direction);
  EnemyTakesHit(wolf, BlowFrom(rocket));
  MakeBoom(wolf.x, wolf.y, 1, 2);
  if (deflected) Achieve("a_rocket_bender");
  Explode(rocket, NoseX(rocket), 4, true);
}
