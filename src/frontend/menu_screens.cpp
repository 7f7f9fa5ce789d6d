/*
 * Builds the menu screens: MenuCreate makes the instance for a kind, and its OnCreate fills it
 * from the config and the global lists. The item ids given here, such as "levelSelect", are the
 * keys of the row tables, so a renamed id loses its handler. The screens made of items add them in
 * display order and then call ItemsDone, because up and down wrap on that count. The main screen
 * instead relies on touch buttons and the outfit carousel.
 */
#include "frontend/menu_screens.h"

#include "ballgame/ball_menus.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/game_control.h"
#include "core/text/translation.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_select.h"
#include "frontend/interface_props.h"
#include "frontend/logo.h"
#include "frontend/menu_image_select.h"
#include "frontend/menu_options.h"
#include "frontend/pause.h"
#include "frontend/skin_select.h"
#include "frontend/updates_button.h"
#include "progress/leaderboards.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"

namespace {
constexpr double kUpdatesAt = 150;

// Records the screen in the game controller; without a controller nothing is remembered.
void RememberMenu(MenuKind kind) {
  if (GameControl* control = eng::First<GameControl>()) control->lastMenu = kind;
}
}  // namespace

void MainMenu::OnCreate() {
  eng::Create<SkinSelect>(0, 0);
  ShowLogo(true);
  RememberMenu(MenuKind::MainMenu);
  // No items of its own: Enter presses "Start game" and Escape asks whether to leave.
  CreateMobileUI("menuMain", this);
}

// The outfit carousel lives as long as the main screen.
void MainMenu::OnDestroy() {
  // The base must still run, since it is what destroys the screen's items.
  Menu::OnDestroy();
  eng::ForEach<SkinSelect>([](SkinSelect& carousel) { carousel.Destroy(); });
}

// Mixes the item list with things that live beside it: the leaderboard, the logo and, in one
// release, the statistics. The config may be missing, so each read of it has a fallback.
void StartGameMenu::OnCreate() {
  ShowLeaderboard(LeaderboardCurrent());
  ShowLogo(false);
  if (Release(kReleaseZuvo)) ShowStatistics();
  const GameControl* control = eng::First<GameControl>();
  const bool mainMenu = control && control->showMainMenu;
  // In a browser the parent stays empty, so MenuGoBack does not lead from here to the main screen.
  if (!Browser()) parent = MenuKind::MainMenu;
  RememberMenu(MenuKind::StartGameMenu);
  const Config* config = ConfigInstance();
  // The fight item starts active, so Enter starts a fight without any move first.
  MenuItemAdd(*this, "start", _s("label_fight"), 1).active = true;
  MenuImageSelect& level = MenuImageSelectAdd(*this, "levelSelect", eng::kNoSprite);
  for (const LevelRecord& record : global.levels) {
    MenuItemAddOption(level, MenuCreateImageOption(record.id, record.title, record.id, record.sprite, record.icon,
                                                   record.locked, record.lock));
  }
  // Must follow the loop, because only an option already in the list can be selected. Without a
  // config the picker keeps its own start choice.
  if (config) MenuItemSelect(level, config->level);
  // Makes LevelSelect ignore locked levels instead of storing them.
  level.previewLocked = false;
  MenuItem& mode = MenuItemAdd(*this, "gameMode", "mode", 0.65);
  MenuItemAddOption(mode, MenuCreateSimpleOption(kModeClassic, _s("mode_classic"), kModeClassic));
  MenuItemAddOption(mode, MenuCreateSimpleOption(kModeOneHp, _s("mode_1hp"), kModeOneHp));
  MenuItemAddOption(mode, MenuCreateSimpleOption(kModeWolfball, "2p wolfieball", kModeWolfball));
  MenuItemAddOption(mode, MenuCreateSimpleOption(kModeHundredWolves, _s("mode_100wolves"), kModeHundredWolves));
  // MenuItemSelect returns false when the remembered mode is not in the list; then, as without a
  // config, the first option, classic, is chosen.
  if (!config || !MenuItemSelect(mode, config->cfgLastMode)) MenuItemSelectOptionByIndex(mode, 0);
  // The last row is either the way back to the main screen or, where no main screen is used, the
  // only way to the settings.
  if (mainMenu) {
    MenuAddBackButton(*this);
  } else {
    MenuItemAdd(*this, "settings", _s("label_settings"), 0.6);
  }
  ItemsDone();
}

// Each row starts on the choice that matches the config. The order of the choices matters, because
// the number passed is an index into them. MenuSwitchTo replaces the parent set here when another
// screen opened the settings.
void SettingsMenu::OnCreate() {
  parent = MenuKind::MainMenu;
  const Config* config = ConfigInstance();
  const bool desktop = !Browser();
  const bool console = config && config->console;
  // An empty list leaves the item without options, which makes the tutorial row a plain button.
  auto row = [this](const char* mid, const std::string& title, std::vector<std::string> choices, int chosen) {
    MenuItem& item = MenuItemAdd(*this, mid, title, 0.6);
    if (!choices.empty()) item.options = std::move(choices);
    item.actopt = chosen;
  };
  if (desktop && !console) {
    // The condition groups as (config && fullScreen) ? 0 : 1, so a missing config shows "window".
    row("display", "display", {"full", "window"}, config && config->fullScreen ? 0 : 1);
    const std::vector<std::string> syncs{"auto", "on", "off"};
    // Stays at 0, "auto", when the stored text matches none of the three; "off" gives 2.
    int sync = 0;
    for (int i = 0; i < 3; ++i)
      if (config && config->vsync == syncs[static_cast<std::size_t>(i)]) sync = i;
    row("vsync", "VSYNC", syncs, sync);
  }
  if (desktop) {
    // Only the first pad's scheme is shown, and an empty list counts as the default "shoulders +
    // AB".
    const bool yxab = config && !config->padScheme.empty() && config->padScheme[0] == "yxab";
    row("gamepad", "gamepad", {"shoulders + AB", "yxab"}, yxab ? 1 : 0);
  }
  // Turns the stored level into the index of a step; MenuSoundRow goes the other way and
  // multiplies the index by 0.1.
  row("music", _s("label_music"), SoundLevelOptions(), NearestSoundLevel(config ? config->musicLevel : 0));
  row("sound", _s("label_sound"), SoundLevelOptions(), NearestSoundLevel(config ? config->soundLevel : 0));
  // Inverted on purpose of meaning: family safe on selects index 1, "off".
  row("blood", "blood", {"on", "off"}, config && config->familySafe ? 1 : 0);
  row("screenshake", "screenshake", {"on", "off"}, config && config->cfgShakeEnabled ? 0 : 1);
  row("tutorial", "tutorial", {}, 0);
  if (Release(kReleaseSteam)) row("steamName", "Steam Name", {"visible", "hidden"}, config && config->cfgSteamName ? 0 : 1);
  MenuAddBackButton(*this);
  ItemsDone();
  if (!NonSteam()) eng::Create<UpdatesButton>(kUpdatesAt, kUpdatesAt);
}

// Adds nothing yet. The timer starts at kItemsIn, 2, and OnTimer adds the items when it runs out,
// so until then the screen is empty and its itemCount is 0.
void SkinsMenu::OnCreate() { timer[kTimerItems] = kItemsIn; }

void SkinsMenu::OnTimer(int index) {
  if (index != kTimerItems) return;
  MenuItemAdd(*this, "back", _s("label_back"), 1);
  MenuItemAdd(*this, "skinLoad", "Load skin files", 0.6);
  ItemsDone();
}

// The new screen's OnCreate fills in its items; callers that need another parent set it on the
// returned reference.
Menu& MenuCreate(MenuKind kind, double x, double y) {
  switch (kind) {
    case MenuKind::MainMenu:
      return eng::Create<MainMenu>(x, y);
    case MenuKind::StartGameMenu:
      return eng::Create<StartGameMenu>(x, y);
    case MenuKind::SettingsMenu:
      return eng::Create<SettingsMenu>(x, y);
    case MenuKind::SkinsMenu:
      return eng::Create<SkinsMenu>(x, y);
    case MenuKind::PauseMenu:
      return eng::Create<PauseMenu>(x, y);
    case MenuKind::GameOverMenu:
      return eng::Create<GameOverMenu>(x, y);
    case MenuKind::GameSelect:
      return eng::Create<GameSelect>(x, y);
    case MenuKind::StatsMenu:
      return eng::Create<StatsMenu>(x, y);
    case MenuKind::ScoreTopMenu:
      return eng::Create<ScoreTopMenu>(x, y);
    case MenuKind::ScoreBottomMenu:
      return eng::Create<ScoreBottomMenu>(x, y);
    case MenuKind::BallModeMenu:
      return eng::Create<BallModeMenu>(x, y);
    case MenuKind::PlayerSetupMenu:
      return eng::Create<PlayerSetupMenu>(x, y);
  }
  // Reached only by a value outside the listed kinds. A reference has to be returned, so the main
  // screen stands in.
  return eng::Create<MainMenu>(x, y);
}
