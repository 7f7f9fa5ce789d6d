/*
 * Writes out two runs as scripts for the Spawner. Script is a thin wrapper whose calls return
 * itself, so a line reads from left to right as kinds, delays, waits and caps, and the Spawner
 * gets them in that order. It keeps nothing but the reference, so moving a call within a chain
 * changes the run. The hundred-wolves run ends in EndRunWon, while the time attack adds no such
 * end.
 */
#include "flow/spawn_lists.h"

#include <string>

#include "core/ids.h"
#include "flow/game_over.h"
#include "flow/spawner.h"

namespace {
// The scripts read as a stage list: a kind alone comes on the script's side ("other").
class Script {
 public:
  explicit Script(Spawner& s) : s_(s) {}
  Script& operator()(const char* kind, const char* side = "") {
    SpawnEnemy(s_, kind, side);
    return *this;
  }
  Script& same(const char* kind) { return (*this)(kind, kSideSame); }
  Script& times(const char* kind, int n) {
    for (int i = 0; i < n; ++i) (*this)(kind);
    return *this;
  }
  Script& delay(int frames) {
    SpawnSetDelay(s_, frames);
    return *this;
  }
  // Until at most n enemies are alive.
  Script& hold(int n) {
    SpawnHold(s_, CheckEnemyCountLowerThan, n);
    return *this;
  }
  Script& pause(int frames) {
    SpawnPause(s_, frames);
    return *this;
  }
  // A pause that also ends once at most n enemies are alive.
  Script& pauseOr(int frames, int n) {
    SpawnPause(s_, frames, CheckEnemyCountLowerThan, n);
    return *this;
  }
  Script& cap(int n) {
    SpawnSetMaxCount(s_, n);
    return *this;
  }
 private:
  Spawner& s_;
};

// The parameters are unused and only fit the callback that SpawnExe takes.
bool EndRunWon(Spawner&, int) {
  GameOver();
  return true;
}
}  // namespace

void PigVs100SpawnList(Spawner& s) {
  Script q(s);
  q.delay(0);
  SpawnSetPos(s, kSideOther);
  // Five chargers, with a delay of 25 set before the first and 125 before the last. With the
  // rocket rider, the next two and the pair in the sequence they make the first ten of the
  // hundred, so an added kind breaks the total unless another goes.
  for (int d : {25, 50, 75, 100, 125}) q.delay(d)(kKindCharger);
  q(kKindRocketRider).hold(2);
  q.delay(0)(kKindAxeThrower)(kKindCharger).delay(120);
  // These kinds go straight to SpawnSequence and not through Script, so the override is applied
  // here by hand.
  SpawnSequence(s, {EnemyIdOverride(s, kKindCharger), EnemyIdOverride(s, kKindAxeThrower)});
  q.pause(120);
  q.delay(0)(kKindLadyWolf).same(kKindRocketRider)(kKindLadyWolf).same(kKindRocketRider).hold(1);
  q.delay(90)(kKindPogoWolf)(kKindCharger)(kKindPogoWolf)(kKindPoliceWolf)(kKindCharger)(kKindPogoWolf).pauseOr(120, 1);
  q(kKindAxeThrower)(kKindPogoWolf).same(kKindPogoWolf)(kKindCharger).same(kKindCharger).hold(1);
  // The left and the right ball are separate stages: hold(0) keeps the second back until the field
  // is empty.
  q.delay(0)(kKindWreckingBall, kSideLeft).delay(90)(kKindRocketRider).same(kKindCharger).delay(120).same(kKindCharger).hold(0);
  q.delay(0)(kKindWreckingBall, kSideRight).delay(90)(kKindRocketRider).same(kKindCharger).delay(120).same(kKindCharger);
  q.delay(90)(kKindRocketRider).same(kKindPogoWolf)(kKindCharger).same(kKindCharger).delay(0).hold(2);
  q(kKindPogoWolf).delay(90).same(kKindRocketRider)(kKindCharger).same(kKindRocketRider)(kKindCharger)(kKindCharger);
  q.hold(2).pause(60);
  q.delay(0).times(kKindSwatWolf, 2).pause(10).times(kKindCharger, 2).pause(300).times(kKindCharger, 2).hold(2);
  q.times(kKindCharger, 2).pause(180).times(kKindSkaterWolf, 2).pause(240);
  q(kKindAxeThrower)(kKindPogoWolf)(kKindWoodCutter).hold(2);
  q.times(kKindRocketRider, 2).pause(120)(kKindCharger).pause(30)(kKindCharger).pause(30)(kKindCharger).pause(180);
  q.times(kKindLadyWolf, 2).hold(2);
  q.times(kKindWreckingBall, 2).cap(4);
  q(kKindCharger).pause(60)(kKindCharger).pause(60)(kKindCharger).pause(60)(kKindCharger).hold(2);
  q(kKindPogoWolf).pause(60).same(kKindPogoWolf).pause(60).same(kKindPogoWolf).pause(120);
  q(kKindSkaterWolf).pause(120).same(kKindSkaterWolf).pause(120).same(kKindSkaterWolf).hold(2);
  q.pause(60).same(kKindRocketRider).pause(60).same(kKindGrannyWolf).same(kKindRocketRider).pause(60);
  q.same(kKindRocketRider)(kKindGrannyWolf).pause(60);
  q.cap(4)(kKindChainsawWolf)(kKindAxeThrower).pause(180).same(kKindRocketRider).pause(120);
  q(kKindAxeThrower)(kKindChainsawWolf).pauseOr(180, 2);
  q(kKindRocketRider).same(kKindPogoWolf)(kKindPogoWolf).pauseOr(120, 2);
  q.delay(90).same(kKindCharger)(kKindCharger)(kKindCharger)(kKindPogoWolf);
  q.delay(60).same(kKindPogoWolf)(kKindCharger)(kKindChainsawWolf).cap(4).delay(0);
  SpawnDebugStart(s);
  // hold(0) has to come before the end entry: without it the run could be won with some of the
  // last five still alive.
  q(kKindFootballWolf)(kKindSwatWolf).same(kKindCharger)(kKindWreckingBall)(kKindTophatWolf).hold(0);
  SpawnExe(s, EndRunWon);
}

void TimeAttackSpawnList(Spawner& s) {
  Script q(s);
  q.delay(120).delay(30).cap(1);
  // The cap of 1 goes in before these four and the cap of 2 only after them.
  SpawnSequence(s, {kKindBasicWolf, kKindAxeThrower, kKindPoliceWolf, kKindLadyWolf});
  q.cap(2);
}
