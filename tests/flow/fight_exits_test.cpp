// Every way out of a fight, as one table: the run merges into the lifetime totals once, the
// kills are banked once, and both files hold them when the next scene has started.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <string>

#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "engine/keys.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/menus.h"
#include "frontend/pause.h"
#include "progress/fight_fixture.h"
#include "progress/stats_file.h"
#include "support/booted_game.h"

namespace {

constexpr int kKills = 7;

// Presses the item as a click does, once it has been made.
void Press(sim::GameSim& game, const std::string& mid) {
  MenuItem* item = nullptr;
  for (int frame = 0; frame < 120 && !(item = MenuItemFind(mid)); ++frame) game.Step();
  ASSERT_NE(item, nullptr) << mid;
  game.Step(Menu::kKeyDelay + 1);
  MenuToggletItem(item->menu.get(), *item);
}

void Pause(sim::GameSim& game) {
  PauseGame();
  game.Step();
}

void Die(sim::GameSim& game) {
  fight::Die();
  game.Step(40);
}

// The touch HUD's corner button, which turns from pause to exit while paused and once the pig is dead.
void PressHudExit(sim::GameSim& game) {
  GameUI* hud = game.First<GameUI>();
  ASSERT_TRUE(hud && hud->button.get());
  ASSERT_EQ(hud->button->mid, "exit");
  MenuToggletItem(nullptr, *hud->button.get());
}

struct WayOut {
  const char* name;
  const char* release;
  std::function<void(sim::GameSim&)> leave;
  bool died;
  const char* scene;  // where the game is then: a new fight or the menus
};

const WayOut kWays[] = {
    {"pause menu restart", kReleaseDefault, [](sim::GameSim& g) { Pause(g), Press(g, "restart"); }, false, kRoomGame},
    {"pause menu tutorial", kReleaseDefault, [](sim::GameSim& g) { Pause(g), Press(g, "tutorial"); }, false, kRoomGame},
    {"pause menu retreat", kReleaseDefault, [](sim::GameSim& g) { Pause(g), Press(g, "back"); }, false, kRoomStart},
    {"touch pause restart", kReleasePlom, [](sim::GameSim& g) { Pause(g), Press(g, "restart"); }, false, kRoomGame},
    {"HUD exit while paused", kReleasePlom, [](sim::GameSim& g) { Pause(g), PressHudExit(g); }, false, kRoomStart},
    {"HUD exit after the death", kReleasePlom, [](sim::GameSim& g) { Die(g), PressHudExit(g); }, true, kRoomStart},
    {"back key after the death", kReleaseDefault,
     [](sim::GameSim& g) {
       Die(g);
       g.Press(eng::key::Escape);
       g.Step();
       g.Release(eng::key::Escape);
     },
     true, kRoomStart},
    {"game over restart", kReleaseDefault, [](sim::GameSim& g) { Die(g), Press(g, "start"); }, true, kRoomGame},
    {"game over retreat", kReleaseDefault, [](sim::GameSim& g) { Die(g), Press(g, "back"); }, true, kRoomStart},
    {"touch game over leave", kReleasePlom, [](sim::GameSim& g) { Die(g), Press(g, "back"); }, true, kRoomStart},
};

class FightExit : public ::testing::TestWithParam<WayOut> {};

TEST_P(FightExit, MergesTheRunAndBanksTheKillsOnce) {
  const WayOut& way = GetParam();
  sim::GameSim game;
  BuildSettings build;
  build.release = way.release;
  ASSERT_NE(booted::EnterFight(game, {build, kModeClassic, kLevelForest, {}}), nullptr);
  const double before = global.totalKills;
  fight::Kill(kKills);
  way.leave(game);
  game.Step(10);
  EXPECT_EQ(game.Scene(), way.scene);
  EXPECT_FALSE(global.pause);
  EXPECT_EQ(global.totalKills, before + kKills);
  EXPECT_EQ(global.killsSession, 0);
  EXPECT_EQ(fight::Total("stat_total_kills"), kKills);
  EXPECT_EQ(fight::Total("stat_deaths"), way.died ? 1 : 0);
  const std::filesystem::path folder = game.saveFolder();
  EXPECT_EQ(fight::FileNumber(folder / kSettingsFileName, "stats", "totalKills"), before + kKills);
  EXPECT_EQ(fight::FileNumber(folder / kStatsFileName, "total", "stat_total_kills"), kKills);
}

INSTANTIATE_TEST_SUITE_P(Ways, FightExit, ::testing::ValuesIn(kWays), [](const auto& info) {
  std::string name;
  for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

}  // namespace
