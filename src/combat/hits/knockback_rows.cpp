/*
 * Looks up how a sprite wolf is flung for a strike code and writes that onto the wolf. The lookup
 * hands back a reference into a table built once and kept for the whole run; the second function
 * turns the row into speeds, tilt and shed items, mirrored by a side of +1 or -1.
 */
#include "combat/hits/knockback_rows.h"

#include <algorithm>

#include "combat/hits/drops.h"
#include "combat/pig/poses.h"
#include "combat/wolves/enemy_wolf.h"
#include "engine/math.h"

namespace {

using Row = SpriteKnockbackRow;
using Tilt = Row::Tilt;
using Shed = Row::Shed;

constexpr int kStandHitFrames = 20, kStandStunFrames = 5;

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows{
      // codes                                  flings vSpeed rand kbSpeed rand kbAngle frame tilt shed
      {{strike::kFlyingItem}, true, 8, 0, 4, 0, -10, -1, Tilt::Level, Shed::Nothing},
      {{pose::kUppercut}, true, 16, 0, 0.7, 0, -10, -1, Tilt::Level, Shed::Hat},
      {{pose::kCombo3}, true, 8, 2, 4, 2, -10, -1, Tilt::Level, Shed::Nothing},
      {{pose::kUpStrike}, true, 14, 0, 4, 2, -10, -1, Tilt::Level, Shed::Nothing},
      {{pose::kDoubleDuckStrike}, true, 6, 2, 6, 2, -8, -1, Tilt::Level, Shed::Nothing},
      {{pose::kTurnedFirst, pose::kTurnedFourth}, true, 5, 2, 8, 4, 0, 11, Tilt::TowardPigMirrored, Shed::Nothing},
      {{pose::kTurnedThird, pose::kSlamLanding}, true, 4, 0, 8, 0, 0, 11, Tilt::TowardPig, Shed::Nothing},
      {{pose::kAirKick, pose::kDoubleAirKick, pose::kFlip}, true, 4, 2, 16, 2, 0, 11, Tilt::TowardPigMirrored,
       Shed::CarriedAxe},
      {{}, false, 0, 0, 0, 0, 0, 16, Tilt::Level, Shed::Nothing},
  };
  return rows;
}

}  // namespace

// The first row that lists the code wins. The catch-all row lists none, so the search never
// matches it and it is reached only through back(); it has to stay last.
const SpriteKnockbackRow& SpriteKnockbackRowFor(int code) {
  const std::vector<Row>& rows = Rows();
  for (const Row& row : rows) {
    if (std::find(row.codes.begin(), row.codes.end(), code) != row.codes.end()) return row;
  }
  return rows.back();
}

void ApplySpriteKnockback(EnemyWolf& wolf, const SpriteKnockbackRow& row, int side) {
  if (row.frame != -1) wolf.frame = row.frame;
  if (!row.flings) {
    if (wolf.dead) return;
    wolf.hit = true;
    wolf.stun = true;
    wolf.timer[EnemyWolf::kTimerHitEnd] = kStandHitFrames;
    wolf.timer[EnemyWolf::kTimerStunEnd] = kStandStunFrames;
    return;
  }
  wolf.knockBack = true;
  wolf.hit = true;
  wolf.stun = true;
  wolf.frameSpeed = 0;
  wolf.vSpeed = row.vSpeed + (row.vSpeedRandom > 0 ? eng::Random(row.vSpeedRandom) : 0);
  // With a base of 4 and a random part of 2, a blow to the right gives 6 and one to the left gives
  // -2.
  wolf.kbSpeed = row.kbSpeed * side + (row.kbSpeedRandom > 0 ? eng::Random(row.kbSpeedRandom) : 0);
  wolf.kbAngle = row.kbAngle * side;
  if (row.tilt != Tilt::Level) {
    const PigSpot pig = PigSpotFor(wolf);
    // A wolf to the right has the pig at about 180 degrees; adding 180 brings that to 360, so what
    // is left of the tilt comes from the height difference.
    wolf.angle = eng::PointDirection(wolf.x, wolf.y, pig.x, pig.y) + (side == 1 ? 180 : 0);
    if (row.tilt == Tilt::TowardPigMirrored) wolf.xscale = side == -1 ? 1 : -1;
  }
  if (row.shed == Shed::Hat) DropHat(wolf);
  if (row.shed == Shed::CarriedAxe && !wolf.dead && wolf.canDrop) DropCarriedAxe(wolf, side);
}
