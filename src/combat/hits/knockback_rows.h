#pragma once
#include <vector>

class EnemyWolf;

// How a sprite wolf is flung by a strike code. Speeds count up; the horizontal one and the
// turn are given for a blow to the right and mirrored by the side, except the random part of
// the horizontal speed, which always adds to the right.
struct SpriteKnockbackRow {
  enum class Tilt { Level, TowardPig, TowardPigMirrored };
  enum class Shed { Nothing, Hat, CarriedAxe };
  std::vector<int> codes;  // empty: every code without a row of its own
  bool flings = true;      // false: the wolf only stands hit
  double vSpeed = 0, vSpeedRandom = 0;
  double kbSpeed = 0, kbSpeedRandom = 0;
  double kbAngle = 0;
  int frame = -1;  // -1 keeps the frame
  Tilt tilt = Tilt::Level;
  Shed shed = Shed::Nothing;
};

// The row of a strike code; codes without one get the row for the others.
const SpriteKnockbackRow& SpriteKnockbackRowFor(int code);
// Flings a wolf (or stands it hit) by the row, on side s (+1 to the right).
void ApplySpriteKnockback(EnemyWolf& wolf, const SpriteKnockbackRow& row, int side);
