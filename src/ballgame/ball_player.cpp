#include "ballgame/ball_player.h"

#include "ballgame/ball_client.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "combat/pig/player.h"

void BallPlayerDies(Player& pig) {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  // The first of two deaths in one frame scores; the second finds its opponent dead already.
  const Player* other = BallSlotPig(*mode, 1 - pig.ID);
  if (!other || other->dead) return;
  // Online, only the server scores; the partner hears the score from it.
  if (BallClientIsServer().value_or(true)) BallScoreAdd(other);
  BallAfterPoint(false);
}
