/*
 * Gives the mast its sprite and depth, and nothing more.
 */
#include "combat/vehicles/scenery_props.h"

#include "core/helpers/sprite_lookup.h"

void ShipPole::OnCreate() {
  SetSprite(SpriteIfAny("ship_pole"));
  depth = 90;
}
