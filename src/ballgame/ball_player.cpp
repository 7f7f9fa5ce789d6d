#include "ballgame/ball_player.h"

#include "combat/pig/player.h"
#include "core/debug/debug_log.h"

void BallPlayerDies(Player& pig) { Log("ball game: player " + std::to_string(pig.ID) + " died"); }
