#pragma once
#include <string>

// A translated game-over tip for a fight's kill count, drawn at random from the tips of its range.
std::string ChooseTipFromKills(double kills);
