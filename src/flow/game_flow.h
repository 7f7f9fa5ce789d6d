#pragma once
#include <string>

// Stores the mode (and the join type of an online ball match) and moves to its scene.
void GameRoomShow(const std::string& mode, int type = 0);
// Builds a fight of the mode when its scene starts: shadows, decals and run statistics, fresh
// fight counters, the state "running", then by mode the pig, the HUD and the wave director or
// the scripted queue, or the ball game. An unknown mode gets a fight without a pig.
void GameStart(const std::string& mode);
bool GameModeIs(const std::string& mode);
