#pragma once

class Player;

// Builds the outfit catalogue: the free default outfit.
void SkinsInit();
// Gives the pig back the default outfit.
void SkinUnload(Player& pig);
