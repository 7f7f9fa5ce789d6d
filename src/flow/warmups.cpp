/*
 * Sends the opening waves before the spawn tables take over, choosing each wave by the director's
 * cycle number. Cycle 0 spawns at once and moves on through AdvanceNow; later cycles spawn only
 * when Cycle, or in some cases CycleAfterStall, returns true, so many calls may send nothing. Each
 * warm-up has its own early waves and shares helpers for the later ones. Once the cycles are used
 * up, Over sets oldSpawn and the warm-up sends no more.
 */
#include "flow/warmups.h"

#include "combat/pig/player.h"
#include "core/ids.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_control.h"
#include "flow/spawn_sides.h"
#include "flow/spawn_slots.h"
#include "frontend/tutorial_props.h"

namespace {
using Slot = void (*)(SpawnControl&, double);

// The side is worked out at the moment of the call, after earlier slots have kept their marks, so
// reordering these calls can change where enemies appear.
void AtOther(SpawnControl& d, Slot slot, double offset = 0) { slot(d, OtherSide(d, offset)); }
void AtLast(SpawnControl& d, Slot slot, double offset = 0) { slot(d, LastSide(d, offset)); }

// Cycle 0 goes at once, whatever stands on the field.
void AdvanceNow(SpawnControl& d) {
  // Cycle 0 has no other step forward here; without this its wave would be sent again on the next
  // call.
  d.lastCycle = d.cycle;
  d.cycle += 1;
}

// False without a pig too. The test is strict, so 6 hit points are not above 6.
bool PigHpAbove(double hp) {
  const Player* pig = eng::First<Player>();
  return pig && pig->hp > hp;
}

void WoodCutterUnlessEasy(SpawnControl& d) {
  if (!d.easy) Spawn(kKindWoodCutter, OtherSide(d, 512));
}

// Walker O; a runner or a granny close behind at O128; a woodcutter unless easy.
void WalkerAndFollower(SpawnControl& d, int r1) {
  AtOther(d, SpawnWalker);
  AtOther(d, r1 == 0 ? SpawnRunner : SpawnGrannyWolf, 128);
  WoodCutterUnlessEasy(d);
}

// Does not ask Cycle itself, so the caller must do so first. CycleFive, CycleSeven and CycleEight
// do their own asking.
void CycleFour(SpawnControl& d, int r1) {
  AtOther(d, r1 == 0 ? SpawnFlyer : SpawnPogo);
  AtOther(d, SpawnRunner);
}

void CycleFive(SpawnControl& d) {
  // The stall is tried only when Cycle says no, so one call sends either the full pair or the
  // single runner, never both.
  if (Cycle(d)) {
    AtOther(d, SpawnRunner);
    AtLast(d, SpawnRunner, 512);
  } else if (CycleAfterStall(d, 10)) {
    AtOther(d, SpawnRunner);
  }
}

// Cycle 6 waits for a clear field when easy, else lets one enemy stay.
bool CycleSixReady(SpawnControl& d) { return Cycle(d, d.easy ? 0 : 1); }

// The swipe hint's edge: the view's left when the last spawn edge lies right of the view's
// centre, else its right. Taken before the cycle's spawns.
int HintSide(const SpawnControl& d) {
  const eng::View& view = eng::SceneView();
  // With the view at 100 and 640 wide the centre is 420: a last edge at 700 gives 1, and one at
  // exactly 420 gives -1.
  return LastSide(d) > view.x + view.w / 2 ? 1 : -1;
}

// The chainsaw wolf while the pig has hit points to spare, else two runners.
void ChainsawOrTwoRunners(SpawnControl& d, double hpAbove, int hintSide = 0) {
  if (PigHpAbove(hpAbove)) {
    // The hint goes only with the chainsaw wolf. Callers that leave hintSide at 0 get none.
    if (hintSide != 0) TutorialThumbCreate(kThumbSwipe, hintSide, 1);
    AtOther(d, SpawnChainsawWolf);
  } else {
    AtOther(d, SpawnRunner);
    AtOther(d, SpawnRunner, 256);
  }
}

// After a stall: one runner (the gentle opening) or two, far behind each other.
enum class StallGroup { OneRunner, TwoRunners };
// The easy warm-up passes a limit of 15 and one runner; the others come through LaterCycles with
// 10 and two runners.
void CycleSeven(SpawnControl& d, int stallLimit, StallGroup stalled) {
  if (Cycle(d)) {
    AtOther(d, SpawnPogo);
    AtOther(d, SpawnRat);
    AtOther(d, SpawnRunner, 512);
  } else if (CycleAfterStall(d, stallLimit)) {
    if (stalled == StallGroup::OneRunner) {
      AtOther(d, SpawnRunner);
    } else {
      AtOther(d, SpawnRunner, 256);
      AtOther(d, SpawnRunner, 768);
    }
  }
}

void CycleEight(SpawnControl& d, int r1, bool thirdRunner) {
  if (!Cycle(d)) return;
  if (r1 == 0) {
    AtOther(d, SpawnPogo);
    AtOther(d, SpawnRunner, 512);
  } else {
    AtOther(d, SpawnRunner);
    AtLast(d, SpawnRunner);
    // Uses the same side call as the runner before it, with no offset to set them apart.
    if (thirdRunner) AtLast(d, SpawnRunner);
  }
}

// Cycles 4 to 8 of the city and the ship.
void LaterCycles(SpawnControl& d, int r1) {
  switch (d.cycle) {
    case 4:
      if (Cycle(d)) CycleFour(d, r1);
      break;
    case 5:
      CycleFive(d);
      break;
    case 6:
      // Sent whatever the pig's hit points, unlike ChainsawOrTwoRunners.
      if (CycleSixReady(d)) AtOther(d, SpawnChainsawWolf);
      break;
    case 7:
      CycleSeven(d, 10, StallGroup::TwoRunners);
      break;
    case 8:
      CycleEight(d, r1, true);
      break;
    default:
      break;
  }
}

// From cycle 9 on the warm-up has nothing left to send.
bool Over(SpawnControl& d) {
  // Tested before any roll is drawn, so a finished warm-up takes no random numbers.
  if (d.cycle < kWarmupCycles) return false;
  d.oldSpawn = true;
  return true;
}

const char* OneOf(SpawnControl& d, const char* a, const char* b) { return d.Roll(1) == 0 ? a : b; }
const char* OneOf(SpawnControl& d, const char* a, const char* b, const char* c) {
  const int roll = d.Roll(2);
  return roll == 0 ? a : roll == 1 ? b : c;
}
}  // namespace

void WarmupEasy(SpawnControl& d) {
  if (Over(d)) return;
  const int r1 = d.Roll(1);
  // Must be read before the switch: in cycle 2 the walker is spawned before the thumb is made, and
  // would already have changed the last edge.
  const int hintSide = HintSide(d);
  switch (d.cycle) {
    case 0:
      SpawnRunner(d, RandomSide(d));
      // The second runner uses the last side, so unless it is easy the opening pair comes from one
      // direction.
      if (!d.easy) AtLast(d, SpawnRunner);
      AdvanceNow(d);
      break;
    case 1:
      if (!Cycle(d)) break;
      AtOther(d, SpawnGrannyWolf, 512);
      AtOther(d, SpawnRunner);
      break;
    case 2:
      if (!Cycle(d)) break;
      AtOther(d, SpawnWalker);
      TutorialThumbCreate(kThumbSwipe, hintSide, -1);
      if (!d.easy) AtOther(d, SpawnRunner, 512);
      break;
    case 3:
      if (Cycle(d)) WalkerAndFollower(d, r1);
      break;
    case 4:
      if (Cycle(d)) CycleFour(d, r1);
      break;
    case 5:
      CycleFive(d);
      break;
    case 6:
      if (CycleSixReady(d)) ChainsawOrTwoRunners(d, 6, hintSide);
      break;
    case 7:
      CycleSeven(d, 15, StallGroup::OneRunner);
      break;
    case 8:
      // When easy, the branch without a pogo stops at two runners.
      CycleEight(d, r1, !d.easy);
      break;
    default:
      break;
  }
}

void WarmupMedium(SpawnControl& d) {
  if (Over(d)) return;
  const int r1 = d.Roll(1);
  switch (d.cycle) {
    case 0:
      SpawnRunner(d, RandomSide(d));
      AtOther(d, SpawnRunner, 512);
      AtOther(d, SpawnRunner, 1224);
      AdvanceNow(d);
      break;
    case 1:
      if (!Cycle(d)) break;
      AtOther(d, SpawnGrannyWolf, 512);
      AtOther(d, SpawnRunner);
      AtLast(d, SpawnRunner, 512);
      break;
    case 2:
      if (!Cycle(d)) break;
      AtOther(d, SpawnWalker);
      AtOther(d, SpawnRunner, 512);
      break;
    case 3:
      if (Cycle(d)) WalkerAndFollower(d, r1);
      break;
    case 6:
      // Asks for more than 7 hit points where the easy warm-up asks for more than 6, so a pig with
      // exactly 7 meets two runners here and the chainsaw wolf there.
      if (CycleSixReady(d)) ChainsawOrTwoRunners(d, 7);
      break;
    default:
      LaterCycles(d, r1);
      break;
  }
}

void WarmupCityMedium(SpawnControl& d) {
  if (Over(d)) return;
  // Cycles 0 to 3 do not read this, but it is drawn on each call before the end, so moving it into
  // LaterCycles would shift the rolls that follow.
  const int r1 = d.Roll(1);
  switch (d.cycle) {
    case 0:
      Spawn(OneOf(d, kKindTophatWolf, kKindPoliceWolf, kKindLadyWolf), RandomSide(d));
      Spawn(OneOf(d, kKindTophatWolf, kKindPoliceWolf), OtherSide(d, 512));
      Spawn(OneOf(d, kKindTophatWolf, kKindLadyWolf), OtherSide(d, 1224));
      AdvanceNow(d);
      break;
    case 1:
      if (!Cycle(d)) break;
      AtOther(d, SpawnRunner, 512);
      Spawn(OneOf(d, kKindTophatWolf, kKindSkaterWolf), OtherSide(d));
      break;
    case 2:
      if (!Cycle(d)) break;
      Spawn(kKindSkaterWolf, RandomSide(d));
      Spawn(OneOf(d, kKindTophatWolf, kKindLadyWolf), OtherSide(d));
      break;
    case 3:
      if (!Cycle(d)) break;
      Spawn(kKindWreckingBall, RandomSide(d));
      AtOther(d, SpawnWalker);
      AtOther(d, SpawnRunner, 128);
      if (!d.easy) Spawn(kKindTophatWolf, OtherSide(d, 512));
      break;
    default:
      LaterCycles(d, r1);
      break;
  }
}

// The result tells whether the warm-up is still in charge, not whether anything came: it is true
// on calls that only wait, and false once the cycles are over.
bool WarmUpPirates(SpawnControl& d) {
  if (Over(d)) return false;
  const int r1 = d.Roll(1);
  switch (d.cycle) {
    case 0:
      Spawn(kKindParrot, RandomSide(d, 64));
      Spawn(kKindPirateSword, RandomSide(d));
      AdvanceNow(d);
      break;
    case 1:
      if (!Cycle(d)) break;
      Spawn(kKindPirateSword, OtherSide(d));
      Spawn(kKindPirateSword, LastSide(d, 256));
      break;
    case 2:
      if (!Cycle(d)) break;
      Spawn(kKindPirateSword, RandomSide(d));
      Spawn(kKindPirateSword, OtherSide(d));
      break;
    case 3:
      if (!Cycle(d)) break;
      Spawn(kKindParrot, RandomSide(d));
      AtOther(d, SpawnWalker);
      AtOther(d, SpawnRunner, 128);
      WoodCutterUnlessEasy(d);
      break;
    default:
      LaterCycles(d, r1);
      break;
  }
  return true;
}
