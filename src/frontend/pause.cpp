/*
 * Switches a fight between running and paused, and builds the pause screen. Pausing stops nearly
 * everything, wakes the few objects the screen needs and creates PauseMenu, which adds its items
 * two frames later; resuming wakes everything and clears the menus, along with the banner and the
 * statistics that came with them. global.pause holds the state, and PauseGame is what flips it
 * here.
 */
#include "frontend/pause.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"
#include "flow/foreground.h"
#include "flow/game_flow.h"
#include "frontend/ads.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/user_content.h"
#include "progress/fight_stats.h"
#include "progress/stats_display.h"
#include "progress/stats_manager.h"

namespace {
constexpr int kItemsIn = 2;
constexpr int kSoundLevels = 11;

void Freeze() {
  if (Release(kReleaseZuvo)) ZuvoEvent("gamePause");
  MouseCursorUpdate(true);
  // Stops everything first, then wakes the chosen ones; PauseMenu is created last, as the
  // deactivation would stop it too.
  eng::DeactivateAllExcept<GameControl>();
  eng::Activate<Config>();
  eng::Activate<Camera>();
  eng::Activate<Foreground>();
  eng::Activate<GameUI>();
  eng::Activate<FightStats>();
  eng::Activate<StatsManager>();
  eng::Activate<UserContent>();
  eng::Activate<Menu>();
  eng::Activate<MenuItem>();
  eng::Activate<Timer>();
  if (Mobile()) {
    if (GameUI* hud = eng::First<GameUI>(); hud && hud->button) {
      hud->button->icon = 0;
      hud->button->mid = kButtonExit;
    }
  }
  eng::Create<PauseMenu>(0, 0);
}

void Thaw() {
  if (Release(kReleaseZuvo)) ZuvoEvent("gameResume");
  AdsHideBanner();
  // Wakes everything before the menu items are gone through; touch buttons slide away by
  // themselves and need running frames for it.
  eng::ActivateAll();
  MouseCursorUpdate(false);
  eng::ForEach<Menu>([](Menu& screen) { screen.Destroy(); });
  const bool touch = Mobile();
  eng::ForEach<MenuItem>([touch](MenuItem& item) {
    if (item.keepAlive) return;
    if (touch) {
      item.hide = true;
    } else {
      item.Destroy();
    }
  });
}
}  // namespace

void PauseGame() {
  // Without a GameControl the pause flag stays as it is.
  if (!eng::Exists<GameControl>()) return;
  global.pause = !global.pause;
  if (global.pause) {
    Freeze();
  } else {
    Thaw();
  }
}

std::vector<std::string> SoundLevelOptions() {
  std::vector<std::string> levels;
  for (int i = 0; i < kSoundLevels; ++i) levels.push_back(GetSoundLevelString(i / 10.0));
  return levels;
}

int ExactSoundLevel(double level) {
  // Compares with a tolerance, as most tenths aren't exact in binary: 0.7 gives 7, while 0.75
  // matches none and gives 0.
  for (int i = 0; i < kSoundLevels; ++i) {
    if (std::abs(i / 10.0 - level) < eng::kEpsilon) return i;
  }
  return 0;
}

// 0.75 rounds up to 8; 1.3 is held at 10 and -0.2 at 0.
int NearestSoundLevel(double level) { return std::clamp(static_cast<int>(std::lround(level * 10)), 0, kSoundLevels - 1); }

void PauseMenu::OnCreate() {
  Menu::OnCreate();
  AdsShowBanner();
  timer[kTimerItems] = kItemsIn;
}

void PauseMenu::OnTimer(int index) {
  Menu::OnTimer(index);
  if (index != kTimerItems) return;
  if (Mobile()) {
    CreateMobileUI("menuPause", this);
  } else {
    MenuItemAdd(*this, "start", _s("label_continue"), 1).active = true;
    MenuItemAdd(*this, "restart", _s("label_restart"), 0.7);
    if (SceneIs(kRoomGame) && GameModeIs(kModeClassic)) MenuItemAdd(*this, "tutorial", _s("label_tutorial"), 0.7);
    const Config* config = ConfigInstance();
    MenuItem& music = MenuItemAdd(*this, "music", _s("label_music"), 0.7);
    music.options = SoundLevelOptions();
    // actopt is an index into the options, so 0 stands for "OFF" and 10 for 100%.
    music.actopt = ExactSoundLevel(config ? config->musicLevel : 0);
    MenuItem& sound = MenuItemAdd(*this, "sound", _s("label_sound"), 0.7);
    sound.options = SoundLevelOptions();
    sound.actopt = ExactSoundLevel(config ? config->soundLevel : 0);
    MenuAddBackButton(*this, "retreat");
  }
  ItemsDone();
  if (SceneIs(kRoomGame)) ShowStatistics();
}

void PauseMenu::OnDestroy() {
  Menu::OnDestroy();
  // The statistics panels are instances of their own and would stay behind when the screen goes.
  eng::ForEach<StatsDisplay>([](StatsDisplay& panel) { panel.Destroy(); });
}
