#pragma once
#include <string_view>

#include "core/ids.h"

namespace eng {
class World;
}

// Adds every scene of the game, with its creation code, to the world.
void RegisterScenes(eng::World& world);

// The scene of that number in the game's scene order; the start scene for a number out of range.
std::string_view SceneNumbered(int number);

// The current scene's name ("" before the first scene).
std::string_view SceneName();
bool SceneIs(std::string_view name);
