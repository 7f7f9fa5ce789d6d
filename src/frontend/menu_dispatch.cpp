/*
 * Carries out a press on a menu item in a fixed order. A destroyed or disabled item is dropped;
 * otherwise the press is logged, sounded and shown by a shake, and then either the item's own
 * callback runs or the shared actions do, followed by the action table of the screen's kind. The
 * choice is stepped between the shared actions and the table, so a table row reads the new choice.
 * A row may send its action through the dispatch again, with a repeat count that limits how often.
 */
#include "frontend/menu_dispatch.h"

#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "flow/game_flow.h"
#include "frontend/ads.h"
#include "frontend/game_select.h"
#include "frontend/interface_props.h"
#include "frontend/menu_rows.h"
#include "frontend/pause.h"
#include "frontend/popups.h"

namespace {

constexpr int kToggleShake = 15;
constexpr double kTouchPop = 0.2;

const MenuRows* RowsOf(MenuKind kind) {
  switch (kind) {
    case MenuKind::MainMenu:
    case MenuKind::StartGameMenu:
      return &StartMenuRows();
    case MenuKind::SettingsMenu:
      return &SettingsMenuRows();
    case MenuKind::PauseMenu:
      return &PauseMenuRows();
    case MenuKind::GameOverMenu:
      return &GameOverMenuRows();
    case MenuKind::SkinsMenu:
      return &SkinsMenuRows();
    case MenuKind::ScoreTopMenu:
    case MenuKind::ScoreBottomMenu:
      return &ScoreMenuRows();
    case MenuKind::BallModeMenu:
    case MenuKind::PlayerSetupMenu:
      return &BallMenuRows();
    case MenuKind::GameSelect:
    case MenuKind::StatsMenu:
      return nullptr;
  }
  return nullptr;
}

// The actions every screen shares. True when the dispatch goes on to the screen's table.
bool CommonAction(Menu* screen, MenuItem& item) {
  const std::string& mid = item.mid;
  if (mid == "popupExit") {
    GameExit();
  } else if (mid == "popupDismiss") {
    eng::ForEach<MenuPopup>([](MenuPopup& popup) {
      popup.Hide();
    });
    // Dispatch ignores disabled items, so without this the items behind a closed popup would stay
    // dead.
    eng::ForEach<MenuItem>([](MenuItem& i) { i.enabled = true; });
  } else if (mid == "gameSelect") {
    // Without any kills so far, or without a screen to switch from, the selection is skipped and
    // the classic mode starts directly.
    if (global.totalKills > 0 && screen) {
      MenuSwitchTo(*screen, MenuKind::GameSelect);
    } else {
      InterfaceClear();
      GameRoomShow(kModeClassic);
    }
  } else if (mid == "skinAd" || mid == "adUnlock") {
    AdsShowRewarded("skin", item.cid);
  } else if (mid == "pause") {
    PauseGame();
    return false;
  } else if (mid == "exit") {
    MenuSaveFight();
    eng::GotoScene(kRoomStart);
    return false;
  } else if (mid == "back") {
    // The pause and skins screens have their own way back, so for them the dispatch goes on to
    // their table; elsewhere the shared step back ends it.
    const bool ownBack = screen && (screen->Kind() == MenuKind::PauseMenu || screen->Kind() == MenuKind::SkinsMenu);
    if (!ownBack) MenuGoBack();
    return ownBack;
  } else if (mid == "musictoggle") {
    ToggleMusic();
    const Config* config = ConfigInstance();
    item.on = config && config->musicLevel != 0;
  } else if (mid == "soundtoggle") {
    ToggleSounds();
    const Config* config = ConfigInstance();
    item.on = config && config->soundLevel != 0;
  }
  return true;
}

void Dispatch(Menu* screen, MenuItem& item, int change, int repeats) {
  if (item.Destroyed() || !item.enabled) return;
  Log("TOGGLE: " + item.mid);
  if (auto* button = dynamic_cast<MobileButton*>(&item)) button->baseScale = button->targetScale + kTouchPop;
  PlaySoundAtGain(sfx::kPunch1, 0.03);
  item.shake = kToggleShake;
  // A callback replaces everything below, including the stepping of the choice.
  if (item.clickCallback) {
    item.clickCallback(item);
    return;
  }
  if (!CommonAction(screen, item)) return;
  // An action above may have replaced the screen: that ends the dispatch.
  if (!screen || screen->Destroyed() || item.Destroyed()) return;
  const MenuRows* table = RowsOf(screen->Kind());
  if (!table) return;
  if (table->waits && table->waits()) return;
  MenuMoveOptionsItem(item, change);
  const MenuAction action{*screen, item, change, repeats};
  if (auto row = table->rows.find(item.mid); row != table->rows.end()) {
    row->second(action);
  } else if (table->otherwise) {
    table->otherwise(action);
  }
}

int ChoiceCount(const MenuItem& item) {
  if (item.options) return static_cast<int>(item.options->size());
  if (item.optionList) return static_cast<int>(item.optionList->size());
  return 0;
}

}  // namespace

void MenuToggletItem(Menu* screen, MenuItem& item, int change) { Dispatch(screen, item, change, 0); }

void MenuRedispatch(const MenuAction& action) {
  // With three choices the first dispatch and two repeats are allowed, which tries each choice
  // once; the next call has repeats 2, and 2 + 1 >= 3 stops it. An item without choices stops at
  // once.
  if (action.repeats + 1 >= ChoiceCount(action.item)) {
    Log("The selector found no choice to stop on: " + action.item.mid);
    return;
  }
  Dispatch(&action.screen, action.item, action.change, action.repeats + 1);
}
