/*
 * Seats a wolf on a flying rocket and, once it is thrown off, tumbles it out of the room. While
 * hookTo holds a rocket, Ride overwrites the position each frame. BuddyThrownOff clears that
 * reference and sets knockBack, after which the frame code tumbles the wolf, bounces it once as it
 * dies and removes it below the room.
 */
#include "combat/wolves/firework_buddy.h"

#include <cmath>

#include "combat/vehicles/firework.h"
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"

namespace {
constexpr int kRidingFrame = 15;
constexpr double kSeat = 48, kSeatBack = 12;
constexpr double kFallGravity = 0.5;
constexpr double kLandBelowLine = 24;
constexpr double kBounce = 0.7;

// Sitting on the rocket, from where the rocket was at the start of this frame.
void Ride(FireworkBuddy& buddy, const Firework& rocket) {
  const double rx = rocket.xprevious, ry = rocket.yprevious, d = rocket.direction;
  const double s = eng::Dsin(d), c = eng::Dcos(d);
  const double wobble = 3 * std::sin(0.5 * buddy.step);
  // The seat is 48 px off the rocket's axis. With direction 0 and dir 1, the wolf sits at rx + 12,
  // ry - 48, tilted about -80 degrees; the next branch mirrors this.
  if (rocket.attackMode && rocket.dir == 1) {
    buddy.x = rx - kSeat * s + kSeatBack;
    buddy.y = ry - kSeat * c;
    buddy.angle = d - 80 - wobble;
    buddy.xscale = 1;
  } else if (rocket.attackMode) {
    buddy.x = rx + kSeat * s - kSeatBack;
    buddy.y = ry + kSeat * c;
    buddy.angle = d + 260 + wobble;
    buddy.xscale = -1;
  } else {
    buddy.x = rx + kSeat * s;
    buddy.y = ry + kSeat * c;
    buddy.angle = d + 90;
  }
}

void Tumble(FireworkBuddy& buddy) {
  buddy.y -= buddy.vSpeed;
  buddy.x += buddy.kbSpeed;
  buddy.vSpeed -= kFallGravity;
  buddy.angle += buddy.kbAngle;
}

// The one bounce of a rider thrown off alive: it lands dead and flies on out of the room.
void LandDead(FireworkBuddy& buddy) {
  LandingDust(buddy.x, global.ground - 32);
  PlaySoundAtGain(sfx::kHeavyLanding, 0.2);
  AddBloodDecal(buddy.x - buddy.dir * static_cast<double>(eng::IRandom(48)),
                global.ground - 24 + static_cast<double>(eng::IRandom(32)));
  buddy.y = buddy.gY + kLandBelowLine;
  buddy.knockBack = false;
  buddy.dead = true;
  // Landing at vSpeed -16 and kbSpeed 8 sends it off again at 11.2 upward and 5.6 across. Since
  // dead is now set, the landing test cannot pass a second time.
  buddy.kbSpeed *= kBounce;
  buddy.vSpeed = -buddy.vSpeed * kBounce;
}
}  // namespace

void FireworkBuddy::OnCreate() {
  EnemyWolf::OnCreate();
  ID = "rocketRider";
  // Makes EnemySetup refuse this wolf, so the values set here stand.
  needsSetup = false;
  canThrow = false;
  canDrop = false;
  SetSprite(SpriteIfAny("sprite_w_basic"));
  frame = kRidingFrame;
  frameSpeed = 0;
  y = global.groundPos - 6;
}

void FireworkBuddy::OnFrame() {
  step += 1;
  if (const Firework* rocket = hookTo.get()) Ride(*this, *rocket);
  if (dead) FallOutOfRoom(*this);
  if (Destroyed() || !(dead || knockBack)) return;
  attack = false;
  if (knockBack) {
    ShowDeadBody(*this);
    Tumble(*this);
    if (y > gY + kLandBelowLine && !dead) LandDead(*this);
  } else {
    Tumble(*this);
    ShowDeadBody(*this);
  }
}

void FireworkBuddy::HashState(StateHasher& h) const {
  EnemyWolf::HashState(h);
  h.Value(thrown);
  h.Value(hookTo.handle().slot);
}

void BuddyThrownOff(FireworkBuddy& buddy, const Firework& rocket) {
  buddy.knockBack = true;
  buddy.frameSpeed = 0.1;
  // A rider above the rocket, with the smaller y, is flung up twice as fast as one level with it
  // or below.
  buddy.vSpeed = buddy.y < rocket.y ? 12 : 6;
  // Only exactly level flight sets the sideways speed and spin; at other directions both keep
  // their earlier values.
  if (rocket.direction == 0) {
    buddy.kbSpeed = 8;
    buddy.kbAngle = -10;
  } else if (rocket.direction == 180) {
    buddy.kbSpeed = -8;
    buddy.kbAngle = 10;
  }
  buddy.hookTo.reset();
}
