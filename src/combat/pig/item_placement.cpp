/*
 * Sets a held item's place, mirror, angle, depth and visibility from tables looked up by the pig's
 * pose. PickFor chooses the table from the item's picture and falls back on its type. Place then
 * applies the first row that Matches, or hides the item and stops it damaging wolves when none
 * does. Offsets are written for a pig facing right and multiplied by its dir, so one row serves
 * both sides.
 */
#include "combat/pig/item_placement.h"

#include <initializer_list>
#include <string_view>

#include "combat/items/item.h"
#include "combat/items/item_pictures.h"
#include "combat/pig/player.h"

namespace {

// One row: which poses it takes, then the place. x and angles are multiplied by the facing d;
// `plusTilt` adds the pig's own turn; mirror is +d, -d or the item's own.
struct Row {
  // Poses takes the listed poses. Flip takes the same list and also a flipping pig in whatever
  // pose. Range runs from its first number up to but not including its second, so 8 belongs to the
  // row {8, 10} and not to {6, 8}.
  enum class Match { Poses, Flip, Range };
  enum class Mirror { Facing, Against, Keep };
  Match match;
  std::initializer_list<int> poses;  // for a range: its lower and upper bound, lower one in
  double x, y;
  double angle;
  // With keepAngle set, the row's angle and plusTilt have no effect.
  bool keepAngle, plusTilt;
  Mirror mirror;
  double depth;
  bool damaging;
};

using M = Row::Match;
using Mi = Row::Mirror;

constexpr bool kKeep = true, kTilt = true, kNo = false, kYes = true;

// This table alone is matched against the whole pose number, so it can list 6, 7, 8 and 9 where
// the others need ranges.
const Row kAxe[] = {
    {M::Poses, {10}, 40, -48, 0, kKeep, kNo, Mi::Keep, -9, kNo},
    {M::Poses, {3}, 50, -20, 0, kKeep, kNo, Mi::Keep, -9, kNo},
    {M::Poses, {29}, 32, 24, 5, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {19}, 32, 32, 5, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {18}, 24, -48, 150, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {12}, 12, 48, 190, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {13, 16, 28}, -6, 8, 40, kNo, kTilt, Mi::Facing, -11, kNo},
    {M::Poses, {34}, -12, 6, 45, kNo, kTilt, Mi::Facing, -11, kYes},
    {M::Poses, {26}, 54, 40, 5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {24}, 36, 10, -5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {25}, 32, -42, 205, kNo, kNo, Mi::Against, -9, kYes},
    {M::Poses, {17}, -48, 8, 110, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {6, 7}, 40, 16, 65, kNo, kNo, Mi::Against, -11, kNo},
    {M::Poses, {8, 9}, 48, 0, 95, kNo, kNo, Mi::Against, -11, kNo},
};

// Serves both the Basket and the BasketTurned pictures, so a changed row moves both groups. It is
// the only table that lists pose 5.
const Row kBasket[] = {
    {M::Poses, {3}, 60, -12, 5, kNo, kNo, Mi::Facing, -9, kNo},
    {M::Poses, {29}, 32, 24, 5, kNo, kNo, Mi::Facing, -9, kNo},
    {M::Poses, {19}, 64, 24, 30, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {18}, 10, -64, 150, kNo, kNo, Mi::Facing, -9, kNo},
    {M::Poses, {12}, -16, 48, 100, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {13, 16, 28}, 24, 0, 55, kNo, kTilt, Mi::Facing, -9, kNo},
    {M::Flip, {34}, 0, 0, 55, kNo, kTilt, Mi::Facing, -9, kYes},
    {M::Poses, {26}, 100, 48, 5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {24}, 58, 8, 5, kNo, kNo, Mi::Facing, 1, kYes},
    {M::Poses, {25}, 58, -42, 205, kNo, kNo, Mi::Against, 1, kYes},
    {M::Poses, {17, 5}, 60, -12, 5, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Range, {6, 8}, 40, 16, 65, kNo, kNo, Mi::Against, -9, kNo},
    {M::Range, {8, 10}, 48, 0, 95, kNo, kNo, Mi::Against, -9, kNo},
};

// The Flip row comes sixth: during a flip the five rows above it still win for their own poses,
// and those below it are not reached. Unlike in the other tables, the row for poses 13, 16 and 28
// does not add the pig's tilt.
const Row kChainsaw[] = {
    {M::Poses, {29}, 32, 24, 5, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {19}, 48, 24, 10, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {18}, 20, -48, 150, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {12}, 36, 48, 10, kNo, kNo, Mi::Against, -11, kNo},
    {M::Poses, {13, 16, 28}, 48, 0, -105, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Flip, {34}, 12, 12, -125, kNo, kTilt, Mi::Facing, -11, kYes},
    {M::Poses, {26}, 60, 40, 5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {24}, 36, 8, 5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {25}, 24, -36, 210, kNo, kNo, Mi::Against, -9, kYes},
    {M::Poses, {17}, -50, 16, -20, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Range, {6, 8}, 36, 16, 70, kNo, kNo, Mi::Against, -11, kNo},
    {M::Range, {8, 10}, 36, 0, 100, kNo, kNo, Mi::Against, -11, kNo},
};

// Also the fallback for melee items whose picture no list names. As in the other tables, the rows
// for 34, 26, 24 and 25 are the ones that damage wolves.
const Row kPogo[] = {
    {M::Poses, {29}, 32, 24, 5, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {19}, 48, 24, 10, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {18}, 10, -64, 150, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {12}, -16, 48, 190, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Poses, {13, 16, 28}, 24, 0, 55, kNo, kTilt, Mi::Facing, -11, kNo},
    {M::Flip, {34}, 0, 0, 55, kNo, kTilt, Mi::Facing, -11, kYes},
    {M::Poses, {26}, 100, 48, 5, kNo, kNo, Mi::Facing, -11, kYes},
    {M::Poses, {24}, 58, 8, 5, kNo, kNo, Mi::Facing, -9, kYes},
    {M::Poses, {25}, 58, -42, 205, kNo, kNo, Mi::Against, -9, kYes},
    {M::Poses, {17}, -50, 0, 100, kNo, kNo, Mi::Facing, -11, kNo},
    {M::Range, {6, 8}, 40, 16, 65, kNo, kNo, Mi::Against, -11, kNo},
    {M::Range, {8, 10}, 48, 0, 95, kNo, kNo, Mi::Against, -11, kNo},
};

bool Matches(const Row& row, const Player& pig, bool wholePose) {
  // A fractional frame such as 6.5 equals no listed pose but still falls in the range from 6 to 8.
  // The whole pose number has no such in-between values.
  const double pose = wholePose ? static_cast<double>(pig.Pose()) : pig.frame;
  switch (row.match) {
    case M::Flip:
      if (pig.flip) return true;
      // A pig that is not flipping can still match the row by its pose.
      [[fallthrough]];
    case M::Poses:
      for (int p : row.poses) {
        if (pose == p) return true;
      }
      return false;
    case M::Range: {
      // A Range row must therefore list two poses, the lower one first.
      const int low = *row.poses.begin(), high = *(row.poses.begin() + 1);
      return pose >= low && pose < high;
    }
  }
  return false;
}

// N is deduced from the table, so rows can be added without keeping a count in step.
template <std::size_t N>
void Place(const Row (&rows)[N], bool wholePose, const Player& pig, Item& item) {
  const double d = pig.dir;
  for (const Row& row : rows) {
    if (!Matches(row, pig, wholePose)) continue;
    item.visible = true;
    // For a row with offsets 32 and 24, a pig facing left holds the item 32 px to its left and 24
    // px below its own y.
    item.x = pig.x + row.x * d;
    item.y = pig.y + row.y;
    // The pig's tilt is not multiplied by the facing: a row angle of 55, facing left with the pig
    // turned 30 degrees, gives -55 + 30 = -25.
    if (!row.keepAngle) item.angle = row.angle * d + (row.plusTilt ? pig.angle : 0);
    if (row.mirror != Mi::Keep) item.xscale = row.mirror == Mi::Facing ? d : -d;
    item.depth = row.depth;
    item.damageEnemy = row.damaging;
    return;
  }
  // No row took the pose. The neutral angle and scale matter later too: a row that keeps the
  // item's own values then starts from 0 and 1.
  item.x = pig.x;
  item.y = pig.y;
  item.angle = 0;
  item.xscale = 1;
  item.depth = -11;
  item.visible = false;
  item.damageEnemy = false;  // a hidden weapon hurts nobody
}

enum class Pick { Axe, Basket, BasketTurned, Chainsaw, Pogo };

// Pictures are tested before the type, so a melee item with a listed picture uses that picture's
// table. Only unlisted pictures reach the last line.
Pick PickFor(const Item& item) {
  if (PictureIsOneOf(item.sprite, {"sprite_chainsaw", "sprite_chainsaw_swingable", "sprite_weapon_pirate_sword",
                                   "sprite_scimitar_handle", "sprite_weapon_telescope"})) {
    return Pick::Chainsaw;
  }
  if (PictureIsOneOf(item.sprite, {"sprite_pogo"})) return Pick::Pogo;
  if (PictureIsOneOf(item.sprite, {"sprite_rig_basket", "sprite_weapon_purse", "sprite_broken_skate1",
                                   "sprite_broken_skate2", "sprite_hat_drops"})) {
    return Pick::Basket;
  }
  if (PictureIsOneOf(item.sprite, {"sprite_chainsaw_handle", "sprite_axe_head", "sprite_chainsaw_blade",
                                   "sprite_axe_handle", "sprite_scimitar_blade", "sprite_rig_ball",
                                   "sprite_rig_pokeball"})) {
    return Pick::BasketTurned;
  }
  if (PictureIsOneOf(item.sprite, {"sprite_weapon_fish", "sprite_rig_axe", "sprite_axe_new", "sprite_weapon_baton",
                                   "sprite_weapon_stick", "sprite_bomb"})) {
    return Pick::Axe;
  }
  return item.type == "melee" ? Pick::Pogo : Pick::BasketTurned;
}

}  // namespace

void FixProjectilePosition(const Player& pig, Item& item) {
  switch (PickFor(item)) {
    case Pick::Axe: Place(kAxe, true, pig, item); break;
    case Pick::Chainsaw: Place(kChainsaw, false, pig, item); break;
    case Pick::Pogo: Place(kPogo, false, pig, item); break;
    case Pick::Basket: Place(kBasket, false, pig, item); break;
    case Pick::BasketTurned:
      Place(kBasket, false, pig, item);
      // Place has just set the angle afresh, as no basket row keeps it, so the quarter turn does
      // not build up from call to call. Facing right without a flip, pose 26 gives 5 + 90 = 95,
      // and a hidden item ends at 90.
      item.angle += 90 * pig.dir;
      break;
  }
}
