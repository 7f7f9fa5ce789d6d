// The tables of the pause, game-over and outfit-file screens, and what leaving a fight saves.
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "frontend/ads.h"
#include "frontend/menu_rows.h"
#include "frontend/pause.h"
#include "progress/stats_merge.h"

namespace {

// A new fight, unless an interstitial opens instead.
void RestartUnlessAd() {
  if (!AdsShowPopup()) eng::RestartScene();
}

void TutorialNext() {
  if (Config* config = ConfigInstance()) config->showTutorial = true;
}

void LeaveByBack() {
  MenuSaveFight();
  ZuvoEvent("gameExit");
  MenuGoBack();
}

}  // namespace

void MenuSaveFight() {
  if (SceneIs(kRoomGame)) SaveSteamStats(false);
}

void MenuSoundRow(const MenuAction& action, bool music) {
  const double level = action.item.actopt * 0.1;
  if (music) {
    ChangeMusicLevel(level);
  } else {
    ChangeSoundLevel(level);
  }
  IniSaveData();
}

const MenuRows& PauseMenuRows() {
  static const MenuRows table{{
      {"start", [](const MenuAction&) { PauseGame(); }},
      {"restart",
       [](const MenuAction&) {
         MenuSaveFight();
         RestartUnlessAd();
       }},
      {"tutorial",
       [](const MenuAction&) {
         TutorialNext();
         MenuSaveFight();
         RestartUnlessAd();
       }},
      {"music", [](const MenuAction& a) { MenuSoundRow(a, true); }},
      {"sound", [](const MenuAction& a) { MenuSoundRow(a, false); }},
      {"back", [](const MenuAction&) { LeaveByBack(); }},
      {"quit", [](const MenuAction&) { LeaveByBack(); }},
  }};
  return table;
}

const MenuRows& GameOverMenuRows() {
  static const MenuRows table{{
      {"start", [](const MenuAction&) { RestartUnlessAd(); }},
      {"tutorial",
       [](const MenuAction&) {
         TutorialNext();
         RestartUnlessAd();
       }},
      {"revive", [](const MenuAction&) {}},
      {"quit", [](const MenuAction&) { MenuGoBack(); }},
  }};
  return table;
}

const MenuRows& SkinsMenuRows() {
  static const MenuRows table{{
      {"back", [](const MenuAction& a) { MenuSwitchTo(a.screen, MenuKind::MainMenu); }},
      // The outfit file dialog comes with the outfit catalogue.
      {"skinLoad", [](const MenuAction&) { Log("SkinShowDialog: base"); }},
  }};
  return table;
}
