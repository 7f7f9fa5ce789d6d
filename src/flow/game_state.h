#pragma once
#include <string>

// The game state word of the controller: "none", "running" or "over".
void GameStateSet(const std::string& state);
bool GameStateIs(const std::string& state);
