// Where a held item sits for each pose of the pig, by the table of its picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/pig/item_placement.h"
#include "combat/pig/poses.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/math.h"
#include "item_fight.h"

namespace {

using itemtest::ItemFight;

struct Case {
  const char* picture;
  const char* type;
  double pose;
  bool flip;
  int facing;
  double tilt;  // the pig's own turn
  // Expected, with the offsets from the pig; hidden ones check only that.
  bool visible;
  double dx, dy, angle, mirror, depth;
  bool damaging;
};

constexpr const char* kThrowable = "throwable";
constexpr const char* kMelee = "melee";

const Case kCases[] = {
    // The axe's table goes by the pose's whole part.
    {"sprite_axe_new", kThrowable, 24, false, 1, 0, true, 36, 10, -5, 1, -9, true},
    {"sprite_axe_new", kThrowable, 25, false, -1, 0, true, -32, -42, -205, 1, -9, true},
    {"sprite_axe_new", kThrowable, 17, false, 1, 0, true, -48, 8, 110, 1, -11, false},
    {"sprite_axe_new", kThrowable, 6.45, false, 1, 0, true, 40, 16, 65, -1, -11, false},
    {"sprite_axe_new", kThrowable, 34, true, 1, 30, true, -12, 6, 75, 1, -11, true},
    {"sprite_axe_new", kThrowable, 5, false, 1, 0, false, 0, 0, 0, 0, 0, false},
    {"sprite_weapon_fish", kThrowable, 12, false, -1, 0, true, -12, 48, -190, -1, -11, false},
    // The basket's: exact poses, then the flip, then the ranges with their lower bound in.
    {"sprite_rig_basket", kThrowable, 24, false, 1, 0, true, 58, 8, 5, 1, 1, true},
    {"sprite_rig_basket", kThrowable, 5, false, -1, 0, true, -60, -12, -5, -1, -11, false},
    {"sprite_rig_basket", kThrowable, 7.5, false, 1, 0, true, 40, 16, 65, -1, -9, false},
    {"sprite_rig_basket", kThrowable, 8, false, 1, 0, true, 48, 0, 95, -1, -9, false},
    {"sprite_rig_basket", kThrowable, 1, true, 1, 40, true, 0, 0, 95, 1, -9, true},
    {"sprite_rig_basket", kThrowable, 6.45, false, 1, 0, true, 40, 16, 65, -1, -9, false},
    // The chainsaw's and the pogo stick's.
    {"sprite_chainsaw", kMelee, 26, false, -1, 0, true, -60, 40, -5, -1, -9, true},
    {"sprite_chainsaw", kMelee, 3, false, 1, 0, false, 0, 0, 0, 0, 0, false},
    {"sprite_weapon_pirate_sword", kMelee, 25, false, 1, 0, true, 24, -36, 210, -1, -9, true},
    {"sprite_pogo", kMelee, 17, false, 1, 0, true, -50, 0, 100, 1, -11, false},
    {"sprite_pogo", kMelee, 12, true, 1, 0, true, -16, 48, 190, 1, -11, false},
    {"sprite_pogo", kMelee, 1, false, 1, 0, false, 0, 0, 0, 0, 0, false},
    // Pictures placed by the basket's table and turned a quarter toward the facing.
    {"sprite_chainsaw_blade", kThrowable, 24, false, -1, 0, true, -58, 8, -95, -1, 1, true},
    {"sprite_skater_hat", kThrowable, 24, false, 1, 0, true, 58, 8, 95, 1, 1, true},
    // An unlisted melee weapon is placed as the pogo stick.
    {"sprite_weapon_hammer", kMelee, 24, false, 1, 0, true, 58, 8, 5, 1, -9, true},
};

TEST_F(ItemFight, AHeldItemFollowsThePoseByItsPicturesTable) {
  Player& pig = Pig();
  for (const Case& c : kCases) {
    ProjectileAxe& item = eng::Create<ProjectileAxe>(pig.x, pig.y);
    item.SetSprite(SpriteIfAny(c.picture));
    item.type = c.type;
    item.angle = 77;  // the item's own, kept where a row says so
    item.xscale = -1;
    item.damageEnemy = true;
    pig.frame = c.pose;
    pig.flip = c.flip;
    pig.dir = c.facing;
    pig.angle = c.tilt;
    FixProjectilePosition(pig, item);
    const std::string label = std::string(c.picture) + " pose " + std::to_string(c.pose) + " facing " +
                              std::to_string(c.facing) + (c.flip ? " flipping" : "");
    EXPECT_EQ(item.visible, c.visible) << label;
    EXPECT_EQ(item.damageEnemy, c.damaging) << label;
    if (c.visible) {
      EXPECT_DOUBLE_EQ(item.x - pig.x, c.dx) << label;
      EXPECT_DOUBLE_EQ(item.y - pig.y, c.dy) << label;
      EXPECT_DOUBLE_EQ(item.angle, c.angle) << label;
      EXPECT_DOUBLE_EQ(item.xscale, c.mirror) << label;
      EXPECT_DOUBLE_EQ(item.depth, c.depth) << label;
    }
    item.Destroy();
  }
}

TEST_F(ItemFight, TheAxesTableKeepsTheItemsOwnTurnAndMirrorInTheJabAndTheUppercut) {
  Player& pig = Pig();
  for (int p : {3, 10}) {
    ProjectileAxe& item = eng::Create<ProjectileAxe>(pig.x, pig.y);
    item.angle = 77;
    item.xscale = -1;
    pig.frame = p;
    pig.dir = 1;
    FixProjectilePosition(pig, item);
    EXPECT_EQ(item.angle, 77) << p;
    EXPECT_EQ(item.xscale, -1) << p;
    EXPECT_EQ(item.depth, -9) << p;
    item.Destroy();
  }
}

// Where a placed weapon reaches, in degrees (counter-clockwise, 0 ahead to the right): from its
// grip toward the middle of its picture, mirrored and turned as it is drawn.
double Reach(const Item& item) {
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(item.sprite);
  if (!info) return NAN;
  const double rx = (info->width / 2.0 - info->xorigin) * item.xscale, ry = info->height / 2.0 - info->yorigin;
  return NormalizedAngle(eng::PointDirection(0, 0, rx, ry) + item.angle);
}

struct ReachCase {
  int pose;
  double lowest, highest;  // the reach, for a pig facing right
};

TEST_F(ItemFight, SwungWeaponsPointTheWayOfTheirSwingOnBothSides) {
  const ReachCase cases[] = {
      {pose::kSwingForward, -20, 20},   // level, ahead
      {pose::kSwingUp, 10, 80},         // raised ahead
      {pose::kSwingDown, -20, 20},      // low, ahead
  };
  Player& pig = Pig();
  for (const char* picture : {"sprite_pogo", "sprite_chainsaw", "sprite_weapon_pirate_sword", "sprite_rig_axe"}) {
    for (const ReachCase& c : cases) {
      for (int facing : {1, -1}) {
        PogoStick& weapon = HoldWeapon(picture);
        pig.dir = facing;
        pig.SetPose(c.pose);
        FixProjectilePosition(pig, weapon);
        // Seen from the side the pig faces: a left-facing pig's reach is mirrored.
        double seen = Reach(weapon);
        if (facing == -1) seen = NormalizedAngle(180 - seen);
        if (seen > 180) seen -= 360;
        EXPECT_GE(seen, c.lowest) << picture << " pose " << c.pose << " facing " << facing;
        EXPECT_LE(seen, c.highest) << picture << " pose " << c.pose << " facing " << facing;
        weapon.Destroy();
      }
    }
  }
}

}  // namespace
