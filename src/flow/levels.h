#pragma once
#include <string>

class Camera;

// The levels: the forest, then the city and the ship, each unlocked by kills on the one before.
void LevelsInit();
// Makes a level current: the camera's level id and the ground line.
void LevelSet(const std::string& id);
// The current level's props at the start of a fight, placed by the camera's level.
void LevelPlaceProps(Camera& camera);
// Refreshes each level's locked flag from its lock and the lifetime statistics.
void GameCheckUnlocks();
