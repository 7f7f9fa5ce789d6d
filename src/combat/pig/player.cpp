#include "combat/pig/player.h"

void PlayerDies(Player& pig) { pig.dead = true; }
