/*
 * Shows short-lived hit markers that grow each frame and remove themselves. The warning and the
 * hit mark start hidden and arm two timers: one reveals the mark and spawns its ripple, the other
 * destroys it. Both raise global.hitCounter, which Pow also uses to vary its picture.
 */
#include "core/effects/pow.h"

#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/pig_link.h"
#include "engine/math.h"

namespace {

// The marks lean a random way between straight down and down-right.
double MarkAngle() { return eng::RandomRange(-90, -45); }

void ApplyScale(eng::Instance& inst, double scale) { inst.xscale = inst.yscale = scale; }

}  // namespace

void PowRipple::OnCreate() { SetSprite(SpriteIfAny("pow_ripple")); }

void PowRipple::OnFrame() {
  scale += scaleInc;
  // With the default fields the ring reaches 1.14 after eight frames and 1.22 on the ninth, which
  // ends it.
  if (scale > scaleMax + eng::kEpsilon) Destroy();
}

void PowRipple::OnDraw() {
  ApplyScale(*this, scale);
  DrawSelf();
}

void PowAlert::OnCreate() {
  global.hitCounter += 1;
  SetSprite(SpriteIfAny("pow_alert"));
  angle = MarkAngle();
  visible = false;
  ApplyScale(*this, scale);
  timer[kTimerShow] = 1;
  timer[kTimerEnd] = duration;
}

void PowAlert::OnTimer(int index) {
  if (index == kTimerShow) {
    eng::Create<PowRipple>(x, y);
    visible = true;
  } else if (index == kTimerEnd) {
    Destroy();
  }
}

void PowAlert::OnFrame() {
  scale += scaleInc;
  angle += 5;
  ApplyScale(*this, scale);
}

void Pow::OnCreate() {
  global.hitCounter += 1;
  SetSprite(SpriteIfAny("pow"));
  // Successive counts cycle through frames 0 to 2; a count of 7 gives frame 1.
  frame = global.hitCounter % 3;
  angle = MarkAngle();
  visible = false;
  ApplyScale(*this, scale);
  PartCircle(global.psBack, x, y, global.starSparks, 6);
  timer[kTimerShow] = 1;
  timer[kTimerEnd] = duration;
}

void Pow::OnTimer(int index) {
  if (index == kTimerShow) {
    // The timer is not armed again, so a mark due during a pause stays hidden until its end timer.
    if (!global.pause) Show();
  } else if (index == kTimerEnd) {
    Destroy();
  }
}

void Pow::Show() {
  const PigLink* player = FirstPig();
  if (player) x += (x < player->Self().x ? -1 : 1) * eng::Random(16);
  y += eng::RandomRange(-8, 8);
  PowRipple& ripple = eng::Create<PowRipple>(x, y);
  // Read here rather than in OnCreate because creators set `pig` after creation. A count of 7 then
  // gives frame 4.
  if (pig) {
    if (player && !player->Dead()) ripple.frame = 1;
    frame = 3 + global.hitCounter % 2;
  }
  visible = true;
}

void Pow::OnFrame() {
  scale += scaleInc;
  ApplyScale(*this, scale);
}
