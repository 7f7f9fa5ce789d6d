#pragma once

class Player;
struct ItemRecord;

// A strike with the held item: a throwable one is thrown, a melee one swung. A repeated swing
// while its pose still shows waits 5 frames when `queue` is set. False when the pig holds nothing
// usable, or flips with a weapon (which then only follows the flip).
bool StrikeWithProjectile(Player& pig, bool queue = false);
// Hands the pig a catalogue item in place of what it held; "none" empties its hands.
// False for no record.
bool PlayerEquipItem(Player& pig, const ItemRecord* record);
