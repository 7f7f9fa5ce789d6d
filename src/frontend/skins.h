// Holds only what start-up, fights and the level locks need so far.
#pragma once
#include <string>

class Player;

// Builds the outfit catalogue: the free default outfit.
void SkinsInit();
// Whether the outfit is locked; false for an id no outfit has.
bool SkinIsLocked(const std::string& id);
// Dresses the pig in the outfit; an id no outfit has changes nothing.
void SkinSet(Player& pig, const std::string& id);
// Gives the pig back the default outfit.
void SkinUnload(Player& pig);
// Whether a rewarded video unlocked the outfit: the settings flag "skin-" + id.
bool SkinIsUnlocked(const std::string& id);
