/*
 * Turns a strike with a held item into a throw or a swing, and puts catalogue items into the pig's
 * hands. StrikeWithProjectile tests the throwable flag before the type, so a throwable item is
 * thrown whatever its type says. A throw replaces the held instance with a new flying one; a swing
 * keeps the instance and sets its strike id and vertical sense and the pig's pose. A repeated
 * swing may pass through the pig's one-action queue, which calls StrikeWithProjectile again.
 */
#include "combat/pig/item_strikes.h"

#include <optional>

#include "combat/items/item_kinds.h"
#include "combat/items/item_pictures.h"
#include "combat/pig/item_placement.h"
#include "combat/pig/pig_controls.h"
#include "combat/pig/player.h"
#include "combat/pig/poses.h"
#include "core/debug/debug_log.h"
#include "core/debug/object_kind_name.h"
#include "core/ids.h"
#include "core/records/item_record.h"
#include "core/startup/config.h"

namespace {
constexpr double kThrowForward = 36, kThrowUp = 40;
constexpr double kThrowSpeed = 10, kBallThrowSpeed = 15, kLeftThrowSpin = 15;
constexpr int kSwingWait = 5;

bool BallGame() {
  const Config* config = ConfigInstance();
  return config && config->game == kGameWolfball;
}

void HoldInHand(Player& pig, Item& item) {
  pig.hasProjectile = true;
  pig.projectile = eng::Ref<Item>(&item);
  item.inHand = true;
  item.owner = eng::Ref<eng::Instance>(&pig);
  item.thrower = pig;
  item.speed = 0;
}

bool Throw(Player& pig, ProjectileAxe& held) {
  Log("Throw Projectile: " + ObjectKindName(held));
  pig.SetPose(pose::kThrow);
  // The flying item is a new instance: whatever it must keep from the held one has to be copied
  // below.
  ProjectileAxe& item = held.MakeAnother(pig.x + kThrowForward * pig.strikeDir, pig.y - kThrowUp);
  item.SetSprite(held.sprite);
  item.frame = held.frame;
  item.frameSpeed = 0;
  item.bounce = held.bounce;
  item.lastOwner = held.lastOwner;
  item.stuckSprite = ProjectileStuckSprite(held.sprite);
  item.throwable = true;
  item.bounced = false;
  item.passedPlayer = true;
  item.damageEnemy = true;
  item.catchable = false;
  ++item.strikeid;
  if (pig.strikeDir == -1) {
    item.direction = 180;
    item.angle = -90;
    item.rotSpeed = kLeftThrowSpin;
    item.dir = -1;
  } else {
    item.direction = 0;
    item.angle = 90;
    item.dir = 1;
  }
  item.speed = PictureIsOneOf(held.sprite, {"sprite_rig_pokeball", "sprite_rig_ball"}) ? kBallThrowSpeed : kThrowSpeed;
  // Only the ball game leaves a thrown item unsafe, and PlayerHitsProjectile does not catch a safe
  // one.
  item.safe = !BallGame();
  item.inHand = false;
  item.thrower = pig;
  // Raised before Destroy, so the flag is already set when the destruction is handled.
  held.throwDestroy = true;
  held.Destroy();
  pig.projectile.reset();
  pig.hasProjectile = false;
  return true;
}

struct Swing {
  int pose;
  std::optional<int> vdir;  // none keeps the weapon's
};

// The tests stand in order of precedence, a slam first. Up, or a side press in the air, gives vdir
// -1 only while the pig rises, as a positive vSpeed means upward.
Swing ChooseSwing(const Player& pig) {
  const bool side = pig.leftPressed || pig.rightPressed;
  if (pig.slam || (pig.downPressed && !pig.midAir && !pig.duck)) return {pose::kSwingDown, 1};
  if (pig.duck && (side || pig.downPressed)) return {pose::kSwingDown, 0};
  if (pig.upPressed || (side && pig.midAir)) return {pose::kSwingUp, pig.vSpeed > 0 ? -1 : 0};
  if (!pig.midAir && !pig.duck) return {pose::kSwingForward, 0};
  if (pig.duck) return {pose::kDuck, std::nullopt};
  return {pose::kStand, std::nullopt};
}

// Passing false makes the swing that has waited run at once instead of queueing itself again.
void SwingWhenDue(Player& pig) { StrikeWithProjectile(pig, false); }

bool SwingWeapon(Player& pig, ProjectileAxe& weapon, bool queue) {
  weapon.striketime = 0;
  ++weapon.strikeid;
  // A flip just begun has flipStep equal to flipStepStart and lets the swing through. Below that
  // the weapon only follows the flip, though its strike id has already been raised.
  if (pig.flip && pig.flipStep < pig.flipStepStart) {
    FixProjectilePosition(pig, weapon);
    return false;
  }
  const Swing swing = ChooseSwing(pig);
  if (swing.vdir) weapon.vdir = *swing.vdir;
  // The pose already showing returns to rest first and the swing follows 5 frames later. `strikes`
  // counts it only then, while the strike id is raised both now and then.
  if (pig.Pose() == swing.pose && queue) {
    PlayerResetStance(pig);
    FixProjectilePosition(pig, weapon);
    PlayerQueueAction(pig, &SwingWhenDue, kSwingWait, true, swing.pose);
    return true;
  }
  pig.SetPose(swing.pose);
  CreatePogoHitbox(pig);
  ++weapon.strikes;
  return true;
}

}  // namespace

bool StrikeWithProjectile(Player& pig, bool queue) {
  auto* held = dynamic_cast<ProjectileAxe*>(pig.projectile.get());
  if (!pig.hasProjectile || !held) return false;
  if (held->throwable) return Throw(pig, *held);
  if (held->type == "melee") return SwingWeapon(pig, *held, queue);
  return false;
}

bool PlayerEquipItem(Player& pig, const ItemRecord* record) {
  if (!record) return false;
  // The old item goes before the record's id is looked at, so \"none\" destroys it as well.
  if (Item* old = pig.projectile.get()) old->Destroy();
  pig.projectile.reset();
  pig.hasProjectile = false;
  if (record->id == "none") {
    pig.SetPose(pose::kStand);
    return true;
  }
  // An object name other than ItemMelee makes an ItemThrowable.
  Item& item = record->object == "ItemMelee" ? static_cast<Item&>(eng::Create<ItemMelee>(pig.x, pig.y))
                                             : static_cast<Item&>(eng::Create<ItemThrowable>(pig.x, pig.y));
  item.ID = record->id;
  item.type = record->type;
  item.SetSprite(record->image);
  item.frameSpeed = 0;
  HoldInHand(pig, item);
  return true;
}
