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
