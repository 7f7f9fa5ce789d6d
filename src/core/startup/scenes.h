#pragma once
#include <string_view>

#include "core/ids.h"

namespace eng {
class World;
}

// Adds every scene of the game, with its creation code, to the world.
void RegisterScenes(eng::World& world);

// The current scene's name ("" before the first scene).
std::string_view SceneName();
bool SceneIs(std::string_view name);
