/*
 * Marks the pig as dead by raising its flag.
 */
#include "combat/player.h"

void PlayerDies(Player& pig) { pig.dead = true; }
