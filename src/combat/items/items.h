#pragma once

// Builds the catalogue of equippable items: "none" only.
void ItemsInit();
