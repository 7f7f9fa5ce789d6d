#pragma once
// Holds only what start-up needs so far.

// Builds the catalogue of equippable items: "none" only.
void ItemsInit();
