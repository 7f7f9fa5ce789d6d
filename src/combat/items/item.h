#pragma once
#include <optional>
#include <string>

#include "combat/pig/attack.h"
#include "core/effects/shadow_caster.h"
#include "engine/game_api.h"

class BodyHead;
class Enemy;
class Player;
class Platform;

// Base of everything that flies in a fight and can be caught, thrown back or swung. Its
// state decides how the pig treats it: in hand, ignorable, safe, catchable, else dangerous.
class Item : public Attack {
 public:
  std::string ID = "none";         // catalogue id, or the kind word of a loose item
  std::string type = "throwable";  // "melee" is swung, not thrown
  bool inHand = false;
  bool ignorable = false, forceIgnore = false;  // the pig neither touches nor catches it
  bool safe = false;       // hurts no pig, cannot be caught; hits wolves
  bool catchable = false;  // hurts no pig; a strike may catch it
  bool damageEnemy = false;
  bool reflected = false, canBeReflected = false;  // batted back by a swung weapon
  bool bounce = false;  // bounces up off a wolf instead of being used up
  bool passedPlayer = false, dodged = false, enemyThrow = false;
  eng::Ref<eng::Instance> owner;      // the holder: a pig, or the parrot carrying a bomb
  eng::Ref<eng::Instance> lastOwner;  // the wolf or parrot it came from
  eng::Ref<Player> thrower;           // the pig that threw, batted or caught it
  double grav = 0;  // px per frame per frame pulling it down
  bool bounceOffGround = false;
  double groundOff = 0;
  int maxBounces = 1, bounces = 0, bounceDestroyDelay = 20;
  int destroyIn = 0;  // frames until removal; 0 none
  bool bounceOffWalls = true, destroyAtPlatform = false, destroyAtBounds = true;
  double boundMargin = 96;
  int ignoreFor = 5;  // frames strikes leave it alone and it outlives the bounds
  int delayIgnorable = 0;
  bool autoRotation = true;
  double rotSpeed = 0;
  double indAngle = 0, indRotSpeed = 0;  // the state marker's turn
  bool tooFar = false;  // beyond the catch marker's reach of the nearest pig
  bool targetTop = true;
  bool kickable = false, kickkill = false;
  int kicks = 0;
  eng::SpriteId stuckSprite = eng::kNoSprite;
  int uses = 1, strikes = 0, timeToBreak = -1;  // a melee weapon's hits left, swings, break countdown
  bool dropped = false, destroyed = false, throwDestroy = false;
  bool depthSwitch = false;
  double dropDepth = 0;

  void OnCreate() override;
  void HashState(StateHasher& h) const override;

  // The pig holding it, when a pig holds it.
  Player* OwnerPig() const;
};

// A flying item; it moves by the built-in speed and direction.
class ProjectileAxe : public Item, public ShadowCaster {
 public:
  static constexpr int kTimerStuckPicture = 1;
  static void DeclareCollisions(eng::CollisionTable& collide);

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnDraw() override;
  std::optional<ShadowSpot> Shadow() const override;
  // A fresh loose item of the same kind, for a throw.
  virtual ProjectileAxe& MakeAnother(double x, double y) const { return eng::Create<ProjectileAxe>(x, y); }
  // No stuck picture, not even the one its first timer would pick: it never sticks in a wolf.
  void NeverStick() {
    stuckSprite = eng::kNoSprite;
    timer[kTimerStuckPicture] = -1;
  }

  void TouchEnemy(Enemy& wolf);
  void TouchHead(BodyHead& head);
  void TouchPlatform(Platform& deck);

 protected:
  // The marker under a loose item, then the item itself.
  void DrawMarkerAndSelf() const;
};

// An item shed by a wolf: made at (x, y), leaving straight up at `speed`.
template <class T>
T& ShedItem(double x, double y, double speed) {
  T& item = eng::Create<T>(x, y);
  item.direction = 90;
  item.speed = speed;
  item.catchable = true;
  return item;
}

// A catchable ProjectileAxe with kind word `id`, leaving (x, y) along `direction` at `speed`.
ProjectileAxe& SpawnProjectile(double x, double y, const std::string& id, double direction, double speed);
// The pig lets go of its held item, straight up at 10: catchable and safe, or ignorable for good.
// Always false, as the game's callers expect of it.
bool DropProjectile(Player& pig, bool makeCatchable);
// A hit marker one depth step in front of whoever asks for it.
void ShowPow(double x, double y, double callerDepth);
