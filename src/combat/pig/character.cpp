/*
 * Puts a new fighter's shadow 4 px below the ground line.
 */
#include "combat/pig/character.h"

#include "core/globals.h"

void Character::OnCreate() { shadowPos = global.ground + 4; }
