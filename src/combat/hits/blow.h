#pragma once
#include "engine/game_api.h"

class Attack;
class EnemyStrike;
class PlayerStrike;
class Player;

// What a hit resolution reads of whatever struck: a pig's strike, an item, a bite, a thrown
// hugging wolf. Each source is turned into one of these where it touches a wolf.
struct Blow {
  double x = 0, y = 0;
  int code = -1;  // the strike code
  int dir = 1;     // the side it throws a jointed body toward
  double dmg = 1;
  bool explosive = false;
  eng::SpriteId sheet = eng::kNoSprite;  // the hitter's picture (hat drops show theirs)
  int frame = 0;                         // and the frame it shows (the wig is hat 9)
  bool severedHead = false;
  eng::Ref<eng::Instance> kickedBy;  // the wolf a kicked ball came from
  eng::Ref<Player> striker;  // the pig whose strike it is, when it is one
};

Blow BlowFrom(const Attack& attack);
Blow BlowFrom(const PlayerStrike& strike);
Blow BlowFrom(const EnemyStrike& bite);
