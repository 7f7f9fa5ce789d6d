// The tables of the pause, game-over and outfit-file screens, and what leaving a fight saves.
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "flow/fight_exit.h"
#include "frontend/ads.h"
#include "frontend/menu_rows.h"
#include "frontend/pause.h"
#include "frontend/skin_dialog.h"
#include "frontend/skins.h"
#include "progress/stats_merge.h"

namespace {

// A new fight, unless an interstitial opens instead.
void RestartUnlessAd() {
  // The restart is skipped whenever the popup call returns true.
  if (!AdsShowPopup()) eng::RestartScene();
}

// Only raises the flag. The rows call it before the restart, so the flag is already set when the
// new scene starts.
void TutorialNext() {
  if (Config* config = ConfigInstance()) config->showTutorial = true;
}

// The save comes first because MenuGoBack can restart the scene or go to another room, and
// MenuSaveFight does nothing outside the game room.
void LeaveByBack() {
  MenuSaveFight();
  ZuvoEvent("gameExit");
  MenuGoBack();
}

}  // namespace

// The merge banks the kills it counts; banking after it saves the settings with them and adds
// only what the merge did not count.
void MenuSaveFight() {
  if (!SceneIs(kRoomGame)) return;
  SaveSteamStats(false);
  BankUnbankedKills();
}

// The item's value is the player slot and its option id names the outfit. The choice goes into the
// config first and then onto the pigs that are already in the scene.
void MenuWearOutfit(const MenuItem& item) {
  const OptionRecord* chosen = item.Option();
  const SkinRecord* outfit = chosen ? SkinById(chosen->id) : nullptr;
  const int slot = static_cast<int>(item.value);
  // The slot indexes config->skins below, so anything but 0 or 1 stops here, as does an item
  // without an option or an id without an outfit record.
  if (!outfit || (slot != 0 && slot != 1)) return;
  if (Config* config = ConfigInstance()) config->skins[slot] = outfit->id;
  eng::ForEach<Player>([slot, outfit](Player& pig) {
    if (pig.ID == slot) SkinLoad(pig, *outfit);
  });
}

void MenuSoundRow(const MenuAction& action, bool music) {
  // The chosen row index counts tenths, so actopt 7 gives a level of 0.7.
  const double level = action.item.actopt * 0.1;
  if (music) {
    ChangeMusicLevel(level);
  } else {
    ChangeSoundLevel(level);
  }
  IniSaveData();
}

const MenuRows& PauseMenuRows() {
  // Built on the first call and shared by later ones. The handlers capture nothing and take the
  // item and screen from the action they are passed.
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
      {"skinLoad", [](const MenuAction&) { SkinShowDialog(); }},
  }};
  return table;
}
