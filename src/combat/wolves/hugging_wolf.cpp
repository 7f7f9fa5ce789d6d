/*
 * Runs a wolf that charges across the room, leaps onto a pig and clings to its front or back. From
 * the front it can be thrown, and then strikes the first wolf it touches; from the back the pig
 * has to turn repeatedly until it slips round to the front. The pig's hookedEnemy and the wolf's
 * hookedToPlayer describe one hold from two sides, and HuggerLetsGo clears both. A blow or a throw
 * sets knockBack, and Fly then carries the wolf until it lands and charges again.
 */
#include "combat/wolves/hugging_wolf.h"

#include <cmath>

#include "combat/hits/blow.h"
#include "combat/hits/take_hit.h"
#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy_strike.h"
#include "combat/wolves/wolf_moves.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/helpers/helpers_caller.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "progress/achievements.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kEdge = 64, kReenter = 164;  // px beyond the room's sides
constexpr double kClingX = 24, kClingUp = 32;
constexpr double kShakeReach = 128;  // px behind the pig where a shake strikes
constexpr int kWiggleFrames = 10;
constexpr int kFrameCling = 3, kFrameClingLast = 5, kFrameShaken = 6, kFrameFlung = 5, kFrameIdle = 9;
constexpr int kHeartEveryThrown = 3, kHeartEveryClinging = 4;
constexpr double kHeartReach = 96;

// A direction spread up to 25 degrees, to alternate sides from one heart to the next.
double Spread(EnemyWolfRat& hugger, double direction) {
  const double spread = static_cast<double>(eng::IRandom(25));
  return direction + (Swing(hugger) ? spread : -spread);
}

void Heart(double x, double y, double d) {
  eng::World& world = eng::TheWorld();
  // The direction belongs to the shared particle type, not to one heart, so it is written just
  // before each emit.
  if (eng::ParticleType* t = world.particles().Type(global.hearts)) t->direction = {d, d, 0, 0};
  world.particles().Emit(global.ps, global.hearts, x, y, 1);
}

void TurnBackAtEdge(EnemyWolfRat& hugger) {
  const double width = eng::TheWorld().SceneWidth();
  // In a room 1920 wide, a wolf running right past 1984 is put at 2084 and runs back in. Testing
  // dir as well as x keeps it from turning again while still outside.
  if (hugger.dir == -1 && hugger.x < -kEdge) {
    hugger.x = -kReenter;
    hugger.dir = 1;
  } else if (hugger.dir == 1 && hugger.x > width + kEdge) {
    hugger.x = width + kReenter;
    hugger.dir = -1;
  } else {
    return;
  }
  hugger.xscale = hugger.dir;
  hugger.y = hugger.gY;
  hugger.vSpeed = 0;
  hugger.wantsToAttack = true;
  // The farthest pig is chosen, so with two pigs the new run tends to cross the room.
  if (Player* farthest = eng::Farthest<Player>(hugger.x, hugger.y)) hugger.pig = *farthest;
}

void ClingOnBack(EnemyWolfRat& hugger, Player& pig) {
  hugger.dir = pig.dir;
  // A change in the pig's facing since the last frame counts as one shake.
  if (hugger.dir != hugger.playerLastDir) {
    hugger.frame = kFrameShaken;
    hugger.shakes += 1;
    // The wolf moves to the front only when that place is free. Otherwise the count keeps rising
    // and each further turn just makes it wiggle.
    if (hugger.shakes >= hugger.maxShakes && !pig.hookedEnemy.get()) {
      // Reversing dir is what moves it round: Cling places it at pig.x - 24 * dir, so with the pig
      // facing right it goes from 24 px behind to 24 px in front.
      hugger.dir = -hugger.dir;
      hugger.onBack = false;
      pig.hookedEnemy = hugger;
      hugger.shakes = 0;
    } else {
      hugger.wiggle = true;
      hugger.timer[EnemyWolfRat::kTimerWiggleEnd] = kWiggleFrames;
      // Each shake that leaves the wolf on the back also strikes behind the pig, credited to that
      // pig.
      PlayerStrike& shake = eng::Create<PlayerStrike>(hugger.x - kShakeReach * pig.dir, hugger.y);
      shake.idx = strike::kBite;
      shake.player = pig;
    }
  }
  hugger.playerLastDir = hugger.dir;
  if (hugger.wiggle) hugger.frame = kFrameShaken;
  hugger.angle = pig.duck ? 20 * -hugger.dir : 0;
}

void Cling(EnemyWolfRat& hugger, Player& pig) {
  if (hugger.step % kHeartEveryClinging == 0) {
    const double a = Spread(hugger, 90 + hugger.angle * hugger.xscale);
    Heart(hugger.x + eng::LengthDirX(kHeartReach, a), hugger.y + eng::LengthDirY(kHeartReach, a), a);
  }
  hugger.frameSpeed = 0.1;
  // Loops frames 3 to 5; the frame can be fractional, so 5.9 still belongs to the last one.
  if (hugger.frame < kFrameCling || hugger.frame >= kFrameClingLast + 1) hugger.frame = kFrameCling;
  // Runs before the placement below, because it can change dir.
  if (hugger.onBack) ClingOnBack(hugger, pig);
  hugger.x = pig.x - kClingX * hugger.dir;
  hugger.y = pig.y - kClingUp;
  hugger.xscale = hugger.dir;
}

void Fly(EnemyWolfRat& hugger) {
  hugger.frame = kFrameFlung;
  hugger.wantsToAttack = false;
  // The hold has to end here, or the pig would stay hooked to a wolf that is flying away.
  HuggerLetsGo(hugger);
  hugger.attack = false;
  if (!hugger.knockBack) {
    FallDead(hugger, 1);
    return;
  }
  FlyFromBlow(hugger, false);
  // A living wolf lands and is free to charge again. A dead one is never stopped at the ground
  // line and falls out of the room.
  if (hugger.y > hugger.gY && !hugger.dead) {
    LandingDust(hugger.x, global.ground - 32);
    hugger.vSpeed = 0;
    hugger.y = hugger.gY;
    hugger.thrown = false;
    hugger.knockBack = false;
    hugger.angle = 0;
    hugger.timer[EnemyWolf::kTimerHitEnd] = 20;
    hugger.timer[EnemyWolf::kTimerStunEnd] = 5;
  }
}

bool Passed(const EnemyWolfRat& hugger, const Player& pig) {
  return hugger.dir == 1 ? hugger.x >= pig.x : hugger.x <= pig.x;
}
}  // namespace

void EnemyWolfRat::DeclareCollisions(eng::CollisionTable& collide) {
  collide.With<&EnemyWolfRat::TouchPig>();
  collide.With<&EnemyWolfRat::TouchWolf>();
  collide.With<&EnemyWolfRat::TouchBite>();
}

void EnemyWolfRat::OnCreate() {
  EnemyWolf::OnCreate();
  ID = "humperWolf";
  hp = 2;
  hSpeed = 10;
  attackDistance = 512;
  gY = global.groundPos + 48;
  y = gY;
  // Spawned left of the room it runs right; from anywhere else it runs left.
  dir = x < 0 ? 1 : -1;
  xscale = dir;
  canBeBeheaded = false;
  canDrop = false;
  frameSpeed = 0;
  SetSprite(SpriteIfAny("wolf_hugging"));
}

void EnemyWolfRat::OnTimer(int index) {
  if (index == kTimerWiggleEnd) {
    wiggle = false;
    return;
  }
  EnemyWolf::OnTimer(index);
}

void EnemyWolfRat::OnFrame() {
  step += 1;
  Player* target = LookAtPig(*this);
  if (!dead && !knockBack && !thrown && !hookedToPlayer && target) {
    WolfRatToPlayer(*this, wantsToAttack, baseJumpSpeed, attackJumpSpeed);
    TurnBackAtEdge(*this);
  }
  if (thrown && step % kHeartEveryThrown == 0) {
    Heart(x, y, Spread(*this, eng::PointDirection(xprevious, yprevious, x, y) + 180));
  }
  // Released before the next line, which dereferences the target.
  if (hookedToPlayer && !target) HuggerLetsGo(*this);
  if (Clinging()) Cling(*this, *target);
  if (dead || knockBack) Fly(*this);
  FallOutOfRoom(*this);
  // Comes last so that the idle frame replaces whatever the steps above chose.
  if (target && target->dead) {
    attack = false;
    frame = kFrameIdle;
  }
}

void EnemyWolfRat::HashState(StateHasher& h) const {
  EnemyWolf::HashState(h);
  for (bool v : {wantsToAttack, onBack, thrown, wiggle}) h.Value(v);
  for (int v : {playerLastDir, shakes}) h.Value(v);
}

void EnemyWolfRat::TouchPig(Player& pig) {
  // Only a free wolf clings: not one flying from a blow, nor a thrown one.
  if (&pig != this->pig.get() || hookedToPlayer || dead || thrown || knockBack) return;
  // The wolf must be leaping, less than 32 px below the pig's y and not yet past it: with the pig
  // at y 600, a wolf at 632 or lower misses. A ducking pig is never caught.
  if (!attack || pig.duck || y >= pig.y + kClingUp || Passed(*this, pig)) return;
  // Opposite facings mean the wolf meets the pig's front; the same facing means it comes from
  // behind and takes the back.
  const bool facingPig = dir != pig.dir;
  // A front already taken has no room for a second wolf.
  if (facingPig && pig.hookedEnemy.get()) return;
  hookedToPlayer = true;
  playerLastDir = pig.dir;
  if (facingPig) {
    pig.hookedEnemy = *this;
  } else {
    Achieve("a_get_humped");
    onBack = true;
  }
  RunStatIncrease("stat_hugs");
  DropProjectile(pig, true);
}

void EnemyWolfRat::TouchWolf(EnemyWolf& other) {
  if (!thrown) return;
  Blow blow;
  blow.x = x;
  blow.y = y;
  blow.code = idx;
  blow.dmg = dmg;
  blow.explosive = isExplosive;
  EnemyTakesHit(other, blow);
  // The thrown wolf rebounds at a gentler speed. Clearing thrown ends its power to strike, so one
  // throw hits one wolf, while knockBack stays set and Fly carries on.
  kbSpeed = 4 * dir;
  kbAngle = -10 * dir;
  vSpeed = 8;
  thrown = false;
}

void EnemyWolfRat::TouchBite(EnemyStrike& bite) {
  // The same bite can arrive through HuggerTakesBite too, so one already destroyed is ignored.
  if (bite.Destroyed() || !(Clinging() || thrown)) return;
  EnemyTakesHit(*this, BlowFrom(bite));
  bite.Destroy();
}

void HuggerLetsGo(EnemyWolfRat& hugger) {
  // The pig's hook is cleared only if it holds this very wolf; one letting go of the back must not
  // free another held in front.
  if (Player* pig = hugger.pig.get(); pig && pig->hookedEnemy.get() == &hugger) pig->hookedEnemy.reset();
  hugger.hookedToPlayer = false;
  hugger.onBack = false;
}

bool HuggerTakesBite(EnemyStrike& bite) {
  EnemyWolfRat* taker = nullptr;
  eng::TheWorld().ForEachOverlapping<EnemyWolfRat>(bite, [&](EnemyWolfRat& hugger) {
    // Only the first wolf that clings or has been thrown takes the bite, and it is handled after
    // the search, so the bite is not destroyed while still in use for the overlap test.
    if (!taker && (hugger.Clinging() || hugger.thrown)) taker = &hugger;
  });
  if (!taker) return false;
  taker->TouchBite(bite);
  return true;
}

bool PlayerThrowHookedEnemy(Player& pig) {
  auto* hugger = dynamic_cast<EnemyWolfRat*>(pig.hookedEnemy.get());
  // An empty hook or another kind of enemy cannot be thrown; the hook is cleared and the caller
  // gets false.
  if (!hugger) {
    pig.hookedEnemy.reset();
    return false;
  }
  const int s = pig.strikeDir;
  pig.SetPose(pig.dir != s ? pose::kThrowTurned : pose::kThrow);
  double raise = 32, vSpeed = 10, kbSpeed = 8;
  // Down or a slam throws low and fast, 4 up and 12 across; up throws high, 14 and 8; otherwise it
  // is 10 and 8. Down wins when both are pressed.
  if (pig.downPressed || pig.slam) {
    raise = 10;
    vSpeed = 4;
    kbSpeed = 12;
  } else if (pig.upPressed) {
    vSpeed = 14;
  }
  hugger->y -= raise;
  hugger->x += 16 * s;
  hugger->vSpeed = vSpeed;
  hugger->kbSpeed = kbSpeed * s;
  hugger->kbAngle = -10 * s;
  hugger->angle -= 45;
  // Both flags are needed: thrown lets it strike other wolves, and knockBack makes Fly move it.
  hugger->thrown = true;
  hugger->knockBack = true;
  HuggerLetsGo(*hugger);
  pig.hookedEnemy.reset();  // whichever pig the wolf was after, this one threw it
  pig.changeDir = true;
  pig.timer[Player::kTimerStanceReset] = pig.stanceReset;
  return true;
}
