#pragma once
// The Steam edition on the scriptable Steam, booted to the start scene with its statistics
// loaded, for the leaderboard and statistics panel tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "engine/bridges/fake_steam.h"
#include "engine/headless/headless_input.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"
#include "progress/score_display.h"
#include "progress/stat_map.h"
#include "progress/stats_manager.h"
#include "support/game_sim.h"

namespace board {

// Puts the pointer over a point of the scene. The window shows the view scaled, so a first move
// measures the scale; `game` is stepped once for it.
template <class Game>
void PointAt(Game& game, eng::HeadlessInput& mouse, double x, double y) {
  const eng::View& view = game.world().view();
  constexpr float kProbe = 100;
  mouse.MoveMouse(kProbe, kProbe);
  game.Step();
  const double sx = (game.world().input().MouseX() - view.x) / kProbe;
  const double sy = (game.world().input().MouseY() - view.y) / kProbe;
  mouse.MoveMouse(static_cast<float>((x - view.x) / sx), static_cast<float>((y - view.y) / sy));
}

inline constexpr eng::SteamId kMe = 76561198000000007ull;

// Every statistic the game keeps at 0, so the statistics load.
inline void ScriptZeroStats(eng::FakeSteam& steam) {
  for (const std::string& key : TotalStatFixedKeys()) steam.ScriptStat(key, 0);
  for (const std::string& key : SteamBestStatNames()) steam.ScriptStat(key, 0);
  steam.ScriptStat("stat_launch_times", 4);
}

// A board of `count` players ranked 1 to count, named "PLAYER 1" and so on, scored downward.
inline std::vector<eng::LeaderboardEntry> Board(int count, int scoreTop = 500) {
  std::vector<eng::LeaderboardEntry> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back({i, "player " + std::to_string(i), static_cast<double>(scoreTop - i), 1000 + static_cast<eng::SteamId>(i)});
  return rows;
}

class BoardTest : public ::testing::Test {
 protected:
  sim::GameSim game;
  eng::FakeSteam& steam = game.UseFakeSteam();

  // Boots the Steam edition with Steam ready and waits in the start scene until the
  // statistics are in.
  Config& BootSteam(const std::string& persona = "Hamhock") {
    steam.SetReady(true, true);
    steam.SetUser(kMe, persona);
    ScriptZeroStats(steam);
    game.Step();
    game.Boot(sim::Edition("steam"));
    game.Step(32);
    eng::GotoScene(kRoomStart);
    game.Step(4);
    return *ConfigInstance();
  }

  StatsManager& Stats() { return *eng::First<StatsManager>(); }

  // The shown rows as "rank name score", own rows marked with " <-".
  static std::vector<std::string> Rows(const ScoreDisplay& panel) {
    std::vector<std::string> rows;
    for (const auto& ref : panel.items)
      if (const ScoreItem* row = ref.get())
        rows.push_back(std::to_string(row->rank) + " " + row->name + " " + row->kills + (row->me ? " <-" : ""));
    return rows;
  }
};

}  // namespace board
