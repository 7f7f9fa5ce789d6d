#include "combat/hits/drops.h"

#include <cmath>

#include "combat/items/item_kinds.h"
#include "combat/items/item_pictures.h"
#include "combat/items/pogo_stick.h"
#include "combat/rig/body_parts.h"
#include "combat/rig/rig_weapon.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/effects/wolf_parts.h"
#include "core/helpers/sprite_lookup.h"
#include "core/settings/settings_file.h"
#include "engine/math.h"
#include "progress/fight_stats.h"

namespace {
constexpr double kNearPig = 144, kBesidePig = 78, kBesidePigWeapon = 80, kAboveHead = 32;
constexpr int kBasket = 4;
constexpr double kHatSpeed = 11, kAxeSpeed = 12, kStuckSpeed = 10, kStuckSpeedDead = 12, kExplodedHeadSpeed = 14;

// A wolf's piece of an explosion: its frame, gravity, and how it moves across.
struct PieceRow {
  enum class Drift { None, Right, EitherWay };
  int frame;
  double grav;
  double speedRange;  // own speed r(range), negative ranges going left; a drifting piece's own is 1
  Drift drift;        // a constant velocity across on top of its own, up to 5 px a frame
};

double Signed(double range) { return range >= 0 ? eng::Random(range) : -eng::Random(-range); }

// Height of a stuck item and of a sprite wolf's hat.
double StuckItemHeight(const EnemyWolf& wolf) {
  return wolf.y - (wolf.stuckRad - 24) * eng::Dsin(wolf.stuckAngle + wolf.angle) - 24;
}
}  // namespace

int SideTowardWolf(const Enemy& wolf) { return wolf.x < PigXFor(wolf) ? -1 : 1; }

double DropSpotX(const Enemy& wolf, int side, double near) {
  const double pigX = PigXFor(wolf);
  return std::abs(pigX - wolf.x) < kNearPig ? pigX + near * side : wolf.x;
}

namespace {
ProjectileAxe& ShedHat(int hat, double x, double y) {
  ProjectileAxe& item = ShedItem<ProjectileAxe>(x, y, kHatSpeed);
  item.throwable = true;
  item.bounce = true;
  if (hat == kBasket) {
    item.SetSprite(SpriteIfAny("sprite_rig_basket"));
  } else {
    item.SetSprite(SpriteIfAny("sprite_hat_drops"));
    item.frame = hat;
  }
  return item;
}

// A rig wolf wears its hat on its head part; armour or its kind may keep it on.
bool DropRigHat(BodyCore& body) {
  if (body.shield > 0 || !body.dropsHat) return false;
  BodyHead* head = body.rig.head.get();
  if (body.beheaded || !head || head->hat == -1) return true;
  body.hat = head->hat;
  ShedHat(head->hat, DropSpotX(body, SideTowardWolf(body)), head->y - kAboveHead).lastOwner = eng::Ref<eng::Instance>(body);
  head->hat = -1;
  return true;
}
}  // namespace

bool DropHat(EnemyWolf& wolf) {
  if (auto* body = dynamic_cast<BodyCore*>(&wolf)) return DropRigHat(*body);
  if (wolf.hat == -1) return true;
  ShedHat(wolf.hat, DropSpotX(wolf, SideTowardWolf(wolf)), StuckItemHeight(wolf));
  wolf.hat = -1;
  return true;
}

void DropWeapon(BodyCore& body, int side) {
  BodyHands* hands = body.rig.hands.get();
  RigWeapon* weapon = hands ? hands->weapon2.get() : nullptr;
  if (!weapon) return;
  const double pigX = PigXFor(body);
  const double x = std::abs(pigX - hands->x) < kNearPig ? pigX + kBesidePigWeapon * side : hands->x;
  PogoStick& item = ShedItem<PogoStick>(x, hands->y - kAboveHead, kAxeSpeed);
  item.SetSprite(weapon->sprite);
  item.inHand = false;
  weapon->Destroy();  // and its hitbox with it
  hands->weapon2.reset();
}

void DropCarriedAxe(EnemyWolf& wolf, int side) {
  // Beside the pig on the side of the blow, however far the wolf is.
  ShedItem<ProjectileAxe>(PigXFor(wolf) + kBesidePig * side, wolf.y, kAxeSpeed);
  wolf.canDrop = false;
  wolf.stuckProjectile = eng::kNoSprite;
}

void PopStuckItem(EnemyWolf& wolf, int side) {
  if (wolf.stuckProjectile == eng::kNoSprite) return;
  ProjectileAxe& item = ShedItem<ProjectileAxe>(DropSpotX(wolf, side), StuckItemHeight(wolf),
                                                wolf.dead ? kStuckSpeedDead : kStuckSpeed);
  item.SetSprite(ProjectileUnstuckSprite(wolf.stuckProjectile));
  wolf.stuckProjectile = eng::kNoSprite;
}

namespace {
// A rig wolf's head part gives its hat and hair to the severed head.
void GiveHeadWear(EnemyWolf& wolf, EnemyHead& head, bool takeOff) {
  auto* body = dynamic_cast<BodyCore*>(&wolf);
  BodyHead* part = body ? body->rig.head.get() : nullptr;
  if (!part) return;
  head.hat = part->hat;
  head.hair = part->hair;
  if (!takeOff) return;
  part->hat = -1;
  part->hair = -1;
}
}  // namespace

void EnemyPopHead(EnemyWolf& wolf, double direction) {
  const bool up = direction == 90;
  const double offset = up ? 48 : 32;
  wolf.beheaded = true;
  EnemyHead& head = eng::Create<EnemyHead>(wolf.x, wolf.y - offset);
  GiveHeadWear(wolf, head, true);
  head.direction = direction;
  head.speed = up ? 14 : 12;
  head.bounce = true;
  head.kickable = true;
  RunStatIncrease("stat_heads_knocked");
}

void EnemyExplode(EnemyWolf& wolf) {
  if (FamilySafe()) return;
  EnemyHead& head = ShedItem<EnemyHead>(DropSpotX(wolf, SideTowardWolf(wolf)), wolf.y, kExplodedHeadSpeed);
  head.kickable = true;
  GiveHeadWear(wolf, head, false);
  using Drift = PieceRow::Drift;
  static constexpr PieceRow kPieces[] = {
      {1, 0.5, 7, Drift::None},  {1, 0.51, 5, Drift::None}, {1, 0.5, -7, Drift::None},
      {1, 0.53, -5, Drift::None}, {2, 0.62, 0, Drift::Right}, {3, 0.4, 0, Drift::EitherWay},
  };
  const eng::SpriteId sheet = SpriteIfAny("wolf_parts");
  for (const PieceRow& row : kPieces) {
    WolfParts& piece = eng::Create<WolfParts>(wolf.x, wolf.y);
    piece.SetSprite(sheet);
    piece.frame = row.frame;
    piece.grav = row.grav;
    if (row.drift == Drift::None) {
      piece.hSpeed = Signed(row.speedRange);
      continue;
    }
    piece.hSpeed = 1;
    const double drift = row.drift == Drift::Right ? eng::Random(5) : eng::Random(5) - eng::Random(5);
    piece.speed = std::abs(drift);  // the built-in motion carries the drift
    piece.direction = drift < 0 ? 180 : 0;
  }
}
