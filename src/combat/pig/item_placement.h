#pragma once

class Item;
class Player;

// Places a held item in the pig's hands for its pose, by the table of the item's picture:
// position, mirror, angle and depth; it hides the item in poses the table lacks, and in the
// rows that say so makes it hurt wolves.
void FixProjectilePosition(const Player& pig, Item& item);
