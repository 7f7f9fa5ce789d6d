#pragma once
#include <map>
#include <string>

#include "engine/game_api.h"

using StatMap = std::map<std::string, double>;

// Lifetime statistics and best scores; lives as long as the game runs.
class StatsManager : public eng::Instance {
 public:
  double bestKills = 0;
  std::map<std::string, double> bestScores;
  StatMap total;
  void OnCreate() override { persistent = true; }
  void OnDraw() override {}
};
