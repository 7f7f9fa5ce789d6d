// Holds only what start-up, fights and the level locks need so far.
#pragma once
#include <string>

class Player;

// Builds the outfit catalogue: the free default outfit.
void SkinsInit();
// Gives the pig back the default outfit.
void SkinUnload(Player& pig);
// Whether a rewarded video unlocked the outfit: the settings flag "skin-" + id.
bool SkinIsUnlocked(const std::string& id);
