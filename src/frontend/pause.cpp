#include "frontend/pause.h"

#include "core/globals.h"
#include "core/helpers/run_timer.h"
#include "core/screen/camera.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "flow/foreground.h"
#include "frontend/ads.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"
#include "frontend/user_content.h"
#include "progress/fight_stats.h"
#include "progress/stats_manager.h"

void PauseGame() {
  if (!eng::Exists<GameControl>()) return;
  global.pause = !global.pause;
  if (global.pause) {
    MouseCursorUpdate(true);
    eng::DeactivateAllExcept<GameControl>();
    eng::Activate<Config>();
    eng::Activate<Camera>();
    eng::Activate<Foreground>();
    eng::Activate<StatsManager>();
    eng::Activate<FightStats>();
    eng::Activate<UserContent>();
    eng::Activate<Menu>();
    eng::Activate<MobileButton>();
    eng::Activate<Timer>();
  } else {
    AdsHideBanner();
    eng::ActivateAll();
    MouseCursorUpdate(false);
    eng::ForEach<Menu>([](Menu& menu) { menu.Destroy(); });
  }
}
