/*
 * Runs the pogo wolf's two ways of fighting: hopping on the stick above a damage box that follows
 * it, then walking and biting on foot. Each frame OnFrame chooses between them by onStick, then
 * lets FlyFallAndBite finish the frame with Land as its landing step. KnockOffStick moves the wolf
 * from the first way to the second, and the knockBack it sets keeps both movement branches out of
 * the way while it is flung.
 */
#include "combat/wolves/pogo_wolf.h"

#include "combat/pig/player.h"
#include "combat/wolves/wolf_moves.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"

namespace {
constexpr double kEdge = 64;
constexpr double kBoxBelow = 48;
constexpr double kReachOnStick = 196, kReachOnFoot = 96;

void MakeBox(EnemyWolfPogo& pogo) {
  PogoBox& box = eng::Create<PogoBox>(pogo.x, pogo.y);
  box.owner = pogo;
  pogo.dmgBox = box;
}

// Enters `spawnDist` px from the pig on the side given: +1 right of it.
void EnterBeside(EnemyWolfPogo& pogo, const Player& pig, int side) {
  pogo.x = pig.x + pogo.spawnDist * side;
  pogo.dir = -side;
  pogo.xscale = pogo.dir;
}

void Hop(EnemyWolfPogo& pogo, const Player& pig) {
  WolfPogoToPlayer(pogo, pogo.baseJumpSpeed, pogo.attackJumpSpeed);
  if (PogoBox* box = pogo.dmgBox.get()) {
    // The box hangs 48 px along the wolf's tilt. At angle 0, Dcos(-90) is 0 and Dsin(-90) is -1,
    // so it sits at y + 48, straight below.
    box->x = pogo.x + kBoxBelow * eng::Dcos(pogo.angle - 90);
    box->y = pogo.y - kBoxBelow * eng::Dsin(pogo.angle - 90);
    box->angle = pogo.angle;
    box->xscale = pogo.xscale;
  }
  const double width = eng::TheWorld().SceneWidth();
  // Facing is part of the test because a re-entry may itself lie past the edge: with the pig at
  // 300, side -1 gives x = -332, but dir is then 1 and the wolf hops inward undisturbed.
  const bool leftLeft = pogo.dir == -1 && pogo.x < -kEdge;
  const bool leftRight = pogo.dir == 1 && pogo.x > width + kEdge;
  if (!leftLeft && !leftRight) return;
  EnterBeside(pogo, pig, leftLeft ? -1 : 1);
  pogo.y = pogo.gY;
  pogo.vSpeed = 0;
  // Each new crossing starts armed, so a box lost on the last one is replaced.
  if (!pogo.dmgBox.get()) MakeBox(pogo);
}

void Walk(EnemyWolfPogo& pogo) {
  pogo.gY = pogo.baseGroundPos;
  pogo.attackDistance = kReachOnFoot;
  if (pogo.distToPlayer > kReachOnFoot) {
    WolfMoveToPlayer(pogo);
  } else if (!pogo.attack) {
    StartBite(pogo);
  }
  WolfPrepareToDraw(pogo);
}

void Land(EnemyWolf& pogo) {
  LandFromFlight(pogo);
  if (pogo.pig.get() && pogo.distToPlayer > kReachOnFoot) {
    pogo.frameSpeed = 0.1;
    pogo.walking = pogo.canThrow;
    pogo.running = !pogo.canThrow;
  }
  pogo.timer[EnemyWolf::kTimerHitEnd] = 20;
  pogo.timer[EnemyWolf::kTimerStunEnd] = 5;
}
}  // namespace

void PogoBox::OnCreate() {
  EnemyStrike::OnCreate();
  timer[kTimerEnd] = -1;
  idx = strike::kPogoBox;
  SetSprite(SpriteIfAny("pogo_box"));
}

void EnemyWolfPogo::OnCreate() {
  EnemyWolf::OnCreate();
  ID = "pogoWolf";
  onStick = true;
  attackDistance = kReachOnStick;
  gY = global.groundPos - 24;
  running = true;
  walking = false;
  canThrow = false;
  canDrop = false;
  SetSprite(SpriteIfAny("wolf_pogo"));
  // Made left of the room it enters left of the pig, else right; with no pig it stays put.
  const int side = x < 0 ? -1 : 1;
  dir = -side;
  xscale = dir;
  if (Player* nearest = eng::Nearest<Player>(x, y)) {
    pig = *nearest;
    EnterBeside(*this, *nearest, side);
  }
  y = gY;
  // The box copies the wolf's position, so it is made after x and y are final.
  MakeBox(*this);
}

void EnemyWolfPogo::OnFrame() {
  Player* target = LookAtPig(*this);
  if (dance) {
    frameSpeed = 0.1;
  } else if (!dead && !knockBack && target) {
    if (onStick) {
      Hop(*this, *target);
    } else {
      Walk(*this);
    }
  }
  FlyFallAndBite(*this, 1, Land);
}

void EnemyWolfPogo::HashState(StateHasher& h) const {
  EnemyWolf::HashState(h);
  h.Value(dmgBox.handle().slot);
}

void KnockOffStick(EnemyWolfPogo& pogo, int side) {
  pogo.vSpeed = 8;
  pogo.kbSpeed = 4 * side;
  pogo.kbAngle = -10 * side;
  pogo.SetSprite(SpriteIfAny("sprite_w_basic"));
  pogo.onStick = false;
  pogo.gY = pogo.baseGroundPos;
  pogo.knockBack = true;
  // The box is reached through the link, so the link is cleared only after it is destroyed.
  if (PogoBox* box = pogo.dmgBox.get()) box->Destroy();
  pogo.dmgBox.reset();
}
