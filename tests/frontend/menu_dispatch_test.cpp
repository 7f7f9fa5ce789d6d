// The dispatcher: what each screen's rows call, where the game goes and what it saves.
#include <gtest/gtest.h>

#include <functional>

#include "ballgame/ball_menus.h"
#include "core/globals.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_values.h"
#include "core/startup/config.h"
#include "flow/levels.h"
#include "frontend/game_select.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/menu_image_select.h"
#include "frontend/menu_screens.h"
#include "frontend/pause.h"
#include "progress/stats_display.h"
#include "progress/stats_manager.h"
#include "support/menu_fixture.h"

namespace {

// A screen of a chosen kind, for the rows of that kind's table.
template <MenuKind K>
class KindScreen : public Menu {
 public:
  // The kind is the only thing that tells these screens apart. They bring no rows, so a test adds
  // just the row it wants to dispatch.
  MenuKind Kind() const override { return K; }
};

// A template argument must be known at compile time, so this switch maps the table's runtime kind
// to a class. A kind without a case here becomes a main menu, so a new kind in RowCase needs its
// own case or its row is looked up in the wrong table.
Menu& MakeScreen(MenuKind kind) {
  switch (kind) {
    case MenuKind::SettingsMenu:
      return eng::Create<KindScreen<MenuKind::SettingsMenu>>(0, 0);
    case MenuKind::PauseMenu:
      return eng::Create<KindScreen<MenuKind::PauseMenu>>(0, 0);
    case MenuKind::PlayerSetupMenu:
      return eng::Create<KindScreen<MenuKind::PlayerSetupMenu>>(0, 0);
    case MenuKind::ScoreTopMenu:
      return eng::Create<KindScreen<MenuKind::ScoreTopMenu>>(0, 0);
    case MenuKind::StatsMenu:
      return eng::Create<KindScreen<MenuKind::StatsMenu>>(0, 0);
    default:
      return eng::Create<KindScreen<MenuKind::MainMenu>>(0, 0);
  }
}

// Reads the value back from the settings file rather than from Config, which proves that a row
// saved its change. The result is "" both when the file cannot be opened and when the key is
// absent, so a check against "" covers both.
std::string Saved(const char* key) {
  eng::IniFile ini;
  if (!SettingsFileOpen(ini)) return "";
  std::string value = ini.ReadText("settings", key, "");
  ini.Close();
  return value;
}

struct RowCase {
  const char* name;
  MenuKind kind;
  const char* mid;
  // Left empty, the item gets no option list at all and stays a plain text row.
  std::vector<std::string> texts;  // the row's choices
  // The step handed to the dispatcher: 1 goes forward through the choices, -1 goes back.
  int change;
  const char* scene;               // where the game is a frame later
  const char* logged;              // a call the row makes, "" for none
  // Runs after the frame has been stepped and reads the global state, so the lambdas need no
  // captures.
  std::function<bool()> check;     // what it changed
};

class MenuRowsTable : public test::MenuTest, public ::testing::WithParamInterface<RowCase> {};

// Calls the dispatcher directly, without keys or pointer, so neither the key delay nor the item's
// position plays a part. The row's id doubles as its label.
TEST_P(MenuRowsTable, RunsItsRow) {
  const RowCase& c = GetParam();
  Menu& screen = MakeScreen(c.kind);
  MenuItem& item = MenuItemAdd(screen, c.mid, c.mid, 0.5);
  if (!c.texts.empty()) item.options = c.texts;
  screen.ItemsDone();
  // Marked after the screen is built and just before the toggle, so that ToggledSince() reports
  // this dispatch alone.
  MarkFrame();
  MenuToggletItem(&screen, item, c.change);
  // A change of scene shows up only after a step, so the scene must not be read before this one.
  sim.Step();
  EXPECT_EQ(ToggledSince(), c.mid);
  EXPECT_EQ(sim.Scene(), c.scene);
  // Tests the first character: an empty string has none, and the log check is skipped.
  if (*c.logged) {
    EXPECT_TRUE(sim.Logged(c.logged)) << c.logged;
  }
  EXPECT_TRUE(c.check());
}

// A reference to the one shared Config, so a value set through it in a test is the value the
// dispatcher sees.
Config& Cfg() { return *ConfigInstance(); }
// For rows whose whole effect is the scene they lead to.
bool Nothing() { return true; }

// Level rows turn the chosen index into tenths. Music steps from index 0 to 1 and gives 0.1; sound
// steps back from 0, wraps to 3 and gives 0.3. The comparison allows 1e-9 because tenths have no
// exact binary form. In noTableNoMove the stats screen has no music row, so the toggle is still
// logged but the choice stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, MenuRowsTable,
    ::testing::Values(
        RowCase{"startFightsClassic", MenuKind::MainMenu, "start", {}, 1, kRoomGame, "",
                [] { return Cfg().mode == kModeClassic; }},
        RowCase{"firstStartGoesToAFight", MenuKind::MainMenu, "gameSelect", {}, 1, kRoomGame, "", Nothing},
        RowCase{"workshop", MenuKind::MainMenu, "workshop", {}, 1, kRoomWorkshop, "", Nothing},
        RowCase{"exit", MenuKind::StatsMenu, "exit", {}, 1, kRoomStart, "", Nothing},
        RowCase{"statsToggle", MenuKind::MainMenu, "stats", {}, 1, kRoomStart, "",
                [] { return MenuItemFind("stats")->text == "Leaderboards" && eng::Exists<StatsDisplay>(); }},
        RowCase{"musicLevel", MenuKind::PauseMenu, "music", {"0", "1", "2", "3"}, 1, kRoomStart, "",
                [] { return std::abs(Cfg().musicLevel - 0.1) < 1e-9 && Saved("musicLevel") != ""; }},
        RowCase{"soundStepsBack", MenuKind::SettingsMenu, "sound", {"0", "1", "2", "3"}, -1, kRoomStart, "",
                [] { return std::abs(Cfg().soundLevel - 0.3) < 1e-9; }},
        RowCase{"screenshake", MenuKind::SettingsMenu, "screenshake", {}, 1, kRoomStart, "",
                [] { return !Cfg().cfgShakeEnabled && Saved("cfgShakeEnabled") == "0"; }},
        RowCase{"vsync", MenuKind::SettingsMenu, "vsync", {"auto", "on", "off"}, 1, kRoomStart, "",
                [] { return Cfg().vsync == "on" && Saved("vsync") == "on"; }},
        RowCase{"padLayout", MenuKind::SettingsMenu, "gamepad", {"yxab", "shoulders + AB"}, 1, kRoomStart, "",
                [] { return Cfg().padScheme[0] == "shoulders + AB"; }},
        RowCase{"settingsTutorial", MenuKind::SettingsMenu, "tutorial", {}, 1, kRoomGame, "",
                [] { return Cfg().showTutorial; }},
        RowCase{"ballControls", MenuKind::PlayerSetupMenu, "p1controls", {"ARROWS", "WASD"}, 1, kRoomStart, "",
                [] { return Cfg().schemes[0] == 2; }},
        RowCase{"ballPlayerSetup", MenuKind::PlayerSetupMenu, "playerSetup", {}, 1, kRoomStart, "",
                [] { return eng::Exists<PlayerSetupMenu>(); }},
        RowCase{"boardTab", MenuKind::ScoreTopMenu, "totalkills", {}, 1, kRoomStart, "",
                [] { return Cfg().leadTable == "lead_total_kills"; }},
        RowCase{"noTableNoMove", MenuKind::StatsMenu, "music", {"0", "1"}, 1, kRoomStart, "",
                [] { return MenuItemFind("music")->actopt == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

class MenuDispatch : public test::MenuTest {};

TEST_F(MenuDispatch, AReturningPlayersStartOpensTheModeSelectAndBackLeavesIt) {
  // A kill count above zero is what marks a returning player. With none, the same gameSelect id
  // goes straight to a fight, as the firstStartGoesToAFight row expects.
  global.totalKills = 5;
  Menu& main = MenuCreate(MenuKind::MainMenu);
  MobileButton& start = eng::Create<MobileButton>(0, 0);
  start.mid = "gameSelect";
  // The button was not made by MenuItemAdd(), so its screen is linked by hand; the dispatch below
  // takes the screen from this link.
  start.menu = main;
  MenuToggletItem(start.menu.get(), start, 1);
  EXPECT_TRUE(eng::Exists<GameSelect>());
  EXPECT_FALSE(eng::Exists<MainMenu>());
  EXPECT_TRUE(MenuGoBack());
  EXPECT_TRUE(eng::Exists<MainMenu>());
  EXPECT_FALSE(eng::Exists<GameSelect>());
}

TEST_F(MenuDispatch, SettingsReturnToTheScreenThatOpenedThem) {
  // Two different openers show that the way back is remembered and is not simply always the main
  // menu.
  for (MenuKind opener : {MenuKind::MainMenu, MenuKind::StartGameMenu}) {
    // Clears the screen left by the previous round; otherwise First<Menu>() below could find that
    // one instead of the screen that came back.
    MenuHideAll();
    Menu& screen = MenuCreate(opener);
    MenuItem& row = MenuItemAdd(screen, "settings", "settings", 0.5);
    MenuToggletItem(&screen, row, 1);
    ASSERT_TRUE(eng::Exists<SettingsMenu>());
    MenuItem& back = MenuAddBackButton(*eng::First<SettingsMenu>());
    MenuToggletItem(back.menu.get(), back, 1);
    ASSERT_NE(eng::First<Menu>(), nullptr);
    EXPECT_EQ(eng::First<Menu>()->Kind(), opener);
  }
}

TEST_F(MenuDispatch, BackWithNowhereToGoQuitsOutsideABrowser) {
  Screen([](Menu& s) { MenuAddBackButton(s); });
  // False means there was no earlier screen to return to. The world ends during the following
  // step, so Ended() is read after it.
  EXPECT_FALSE(MenuGoBack());
  sim.Step();
  EXPECT_TRUE(sim.world().Ended());
}

TEST_F(MenuDispatch, BloodTwiceComesBackWithTheMatchingChoice) {
  MenuItem* blood = nullptr;
  Menu& screen = MakeScreen(MenuKind::SettingsMenu);
  blood = &MenuItemAdd(screen, "blood", "blood", 0.5);
  blood->options = std::vector<std::string>{"on", "off"};
  // The starting value is read rather than assumed, so the test holds whichever way the default is
  // set.
  const bool safeBefore = Cfg().familySafe;
  for (int press = 1; press <= 2; ++press) {
    MenuToggletItem(&screen, *blood, 1);
    const bool safe = Cfg().familySafe;
    EXPECT_EQ(safe, press == 1 ? !safeBefore : safeBefore);
    // The list names blood, the setting names safety, so the two run opposite. If familySafe
    // starts false, the first press makes it true and must show "off", and the second makes it
    // false and must show "on".
    EXPECT_EQ((*blood->options)[blood->actopt], safe ? "off" : "on");
  }
}

TEST_F(MenuDispatch, ADisabledItemDoesNothingAndDismissingThePopupEnablesIt) {
  Menu& screen = MakeScreen(MenuKind::SettingsMenu);
  MenuItem& shake = MenuItemAdd(screen, "screenshake", "shake", 0.5);
  MenuItem& dismiss = MenuItemAdd(screen, "popupDismiss", "close", 0.5);
  shake.enabled = false;
  const bool before = Cfg().cfgShakeEnabled;
  MarkFrame();
  MenuToggletItem(&screen, shake, 1);
  EXPECT_EQ(Cfg().cfgShakeEnabled, before);
  // The toggle is not even logged, so a disabled item is turned away before the dispatch is
  // recorded.
  EXPECT_EQ(ToggledSince(), "");
  // The popup's row sits on the same screen as the disabled item, and dismissing it enables that
  // item again.
  MenuToggletItem(&screen, dismiss, 1);
  EXPECT_TRUE(shake.enabled);
}

// The level selector in a mode that has no pirate-ship fight steps over the ship either way,
// and one whose every choice is the ship gives up instead of looping.
struct ShipCase {
  const char* name;
  std::vector<const char*> levels;
  int change;
  // The level expected in Config afterwards, not the selector's index.
  const char* landsOn;
};

class LevelSelector : public test::MenuTest, public ::testing::WithParamInterface<ShipCase> {};

// The selector starts on its first choice. Forward goes from forest onto the ship at 1 and on to
// the city at 2; backward wraps from the city to the ship at 2 and goes on to the forest at 1.
// With only ships to choose from, the level must still read forest.
TEST_P(LevelSelector, StepsOverTheShip) {
  const ShipCase& c = GetParam();
  // Must be set before the toggle, since the mode decides whether the ship is stepped over.
  Cfg().mode = kModeHundredWolves;
  Menu& screen = MakeScreen(MenuKind::MainMenu);
  MenuImageSelect& selector = MenuImageSelectAdd(screen, "levelSelect", eng::kNoSprite);
  for (const char* id : c.levels) MenuItemAddOption(selector, MenuCreateSimpleOption(id, id, id));
  MarkFrame();
  MenuToggletItem(&screen, selector, c.change);
  EXPECT_EQ(Cfg().level, c.landsOn);
  std::size_t dispatches = 0;
  // Counts the dispatches logged since MarkFrame(), each matching line adding one. Stepping over a
  // ship may dispatch again, so the bound is one dispatch per choice: three for the first two
  // cases and two for onlyShips. An endless skip would go past it.
  for (std::size_t i = logBefore; i < sim.logLines().size(); ++i)
    dispatches += sim.logLines()[i].find("TOGGLE: levelSelect") != std::string::npos;
  EXPECT_LE(dispatches, c.levels.size());
}

INSTANTIATE_TEST_SUITE_P(
    Ship, LevelSelector,
    ::testing::Values(ShipCase{"forward", {kLevelForest, kLevelPirateShip, kLevelCity}, 1, kLevelCity},
                      ShipCase{"backward", {kLevelCity, kLevelForest, kLevelPirateShip}, -1, kLevelForest},
                      ShipCase{"onlyShips", {kLevelPirateShip, kLevelPirateShip}, 1, kLevelForest}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
