#pragma once
#include <string>

// Starts a fight in the mode: fresh fight globals, the state "running", and a pig for the
// fighting modes.
void GameStart(const std::string& mode);
// Moves to the fight scene with the mode stored (the ball scene for "wolfball").
void GameRoomShow(const std::string& mode);
// Back and Escape: resumes a paused fight, pauses a running one, leaves a finished one.
void GameGoBack();
bool GameModeIs(const std::string& mode);
