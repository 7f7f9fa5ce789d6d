#pragma once

class Item;
class Player;
class PlayerStrike;

// Whether a strike to `side` is a catch: a catchable item near on that side and nothing
// dangerous near, the pig on the ground with empty hands and no wolf in the way.
bool PlayerCanCatch(const Player& pig, int side);
// A strike hitbox touches an item: it kicks or knocks up a bomb, kicks a head or kickable item,
// or catches a catchable one. False when there is no pig or the item ignores strikes for now.
bool PlayerHitsProjectile(Player* pig, PlayerStrike& box, Item& item);
