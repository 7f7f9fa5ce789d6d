#include "combat/items/item_kinds.h"

#include <cmath>

#include "combat/pig/player.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kArcFall = 0.09, kPastPigFall = 0.11;  // px per frame per frame
constexpr double kBallReach = 128, kPastRight = 16, kPastLeft = 26;
constexpr double kFloorBelowGround = 32, kFloorKeep = 0.8;
constexpr double kSceneMargin = 64;
}  // namespace

void ProjectileCustom::OnCreate() {
  ProjectileAxe::OnCreate();
  kickable = true;
  kickkill = true;
  bounce = true;
}

void ProjectileCustom::OnFrame() {
  if (inHand) return;
  if (ignoreFor > 0) --ignoreFor;
  if (delayIgnorable > 0 && --delayIgnorable == 0) ignorable = false;
  // A bounced ball flies as any item, so its countdowns run twice in that frame.
  if (bounced) {
    ProjectileAxe::OnFrame();
    return;
  }
  const Player* pig = eng::Nearest<Player>(x, y);
  angle -= dir * speed;
  indAngle = angle;
  MotionAdd(270, kArcFall);
  dir = eng::Dcos(direction) >= 0 ? 1 : -1;
  if (pig && std::abs(x - pig->x) < kBallReach && (dir == 1 ? x > pig->x + kPastRight : x < pig->x - kPastLeft)) {
    MotionAdd(270, kPastPigFall);
    if (!passedPlayer) {
      RunStatIncrease("stat_projectiles_dodged");
      passedPlayer = true;
    }
    catchable = true;
  }
  if (y > global.groundPos + kFloorBelowGround && direction > 180 && direction < 360) {
    direction = 360 - direction;
    speed *= kFloorKeep;
  }
  if (pig) tooFar = std::abs(x - pig->x) > 164;
  const eng::World& world = eng::TheWorld();
  if (x < -kSceneMargin || x > world.SceneWidth() + kSceneMargin || y > world.SceneHeight()) Destroy();
}

void EnemyHead::OnCreate() {
  ProjectileAxe::OnCreate();
  SetSprite(SpriteIfAny("rig_head"));  // the rig head's unhurt frame serves every severed head
  frameSpeed = 0;
  frame = 0;
}

void EnemyHead::OnFrame() {
  ProjectileAxe::OnFrame();
  xscale = 1;
}

void EnemyHead::OnDraw() {
  if (!visible) return;
  DrawMarkerAndSelf();
  // The head picture's origin is the pixel where hat and hair sit, so they share its place.
  if (hat != -1) eng::DrawSpriteExt(SpriteIfAny("sprite_hats"), hat, x, y, xscale, yscale, angle, eng::kWhite, 1);
  if (hair != -1) {
    eng::DrawSpriteExt(SpriteIfAny("sprite_face_features"), hair, x, y, xscale, yscale, angle, eng::kWhite, 1);
  }
}

void EnemyHead::HashState(StateHasher& h) const {
  ProjectileAxe::HashState(h);
  h.Value(hat);
  h.Value(hair);
}

void ItemThrowable::OnCreate() {
  ProjectileAxe::OnCreate();
  throwable = true;
}

void ItemMelee::OnCreate() {
  PogoStick::OnCreate();
  throwable = false;
}
