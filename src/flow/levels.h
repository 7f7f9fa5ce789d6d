#pragma once
#include <string>

// The levels: the forest, then the city and the ship, each unlocked by kills on the one before.
void LevelsInit();
// Makes a level current: the camera's level id and the ground line.
void LevelSet(const std::string& id);
// Refreshes each level's locked flag from its lock and the lifetime statistics.
void GameCheckUnlocks();
