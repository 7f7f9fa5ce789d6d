// The one table of the main and the start-game screens.
#include "core/debug/debug_log.h"
#include "core/helpers/helpers_text.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/game_control.h"
#include "core/startup/services.h"
#include "core/text/translation.h"
#include "flow/game_flow.h"
#include "flow/levels.h"
#include "frontend/interface_props.h"
#include "frontend/menu_image_select.h"
#include "frontend/menu_rows.h"
#include "frontend/messages.h"
#include "frontend/web_pages.h"
#include "progress/best_scores.h"
#include "progress/leaderboards.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"

namespace {

// The modes that are not played on the pirate ship. LevelSelect refuses the ship in them, and
// GameMode moves off it when one of them is chosen.
bool StepsOverShip(const std::string& mode) { return mode == kModeWolfball || mode == kModeHundredWolves; }

// Matches by address, so only buttons whose parent is this very item go, not those of another item
// with the same id.
void RemoveAttachedButtons(const MenuItem& item) {
  eng::ForEach<BuyButton>([&item](BuyButton& button) {
    if (button.parent.get() == &item) button.Destroy();
  });
}

void OpenPage(const std::string& url) { eng::TheWorld().backend().system().OpenUrl(url); }

void Start(const MenuAction&) {
  const std::optional<OptionRecord> mode = MenuGetSelectedValue("gameMode");
  // Without a selected mode the fight opens in classic.
  GameRoomShow(mode ? mode->value : kModeClassic);
}

// Stores the chosen level. A locked one is stored only if the item has previewLocked set;
// StartGameMenu clears it, so there a locked level can be looked at but not picked.
void LevelSelect(const MenuAction& action) {
  const OptionRecord* chosen = action.item.Option();
  if (chosen && (!chosen->locked || action.item.previewLocked)) {
    const Config* config = ConfigInstance();
    if (config && StepsOverShip(config->mode) && chosen->id == kLevelPirateShip) {
      // The return keeps the ship out of the config and leaves the rest of the work to the
      // redispatched action.
      MenuRedispatch(action);
      return;
    }
    LevelSet(chosen->id);
    IniSaveData();
  }
  // Runs for a locked level or a missing option too, so buttons of the option shown before do not
  // stay behind.
  RemoveAttachedButtons(action.item);
}

// The mode is stored first because the leaderboard lookup and the ship check below read it back
// from the config.
void GameMode(const MenuAction&) {
  Config* config = ConfigInstance();
  const std::optional<OptionRecord> chosen = MenuGetSelectedValue("gameMode");
  if (!config || !chosen) return;
  // cfgLastMode is what StartGameMenu preselects the next time it is built.
  config->mode = config->cfgLastMode = chosen->value;
  UpdateBestFightTitle();
  IniSaveData();
  // With Steam, the mode and level pick a leaderboard, and nothing is shown if none matches.
  // Otherwise the best score is read from the settings file.
  if (!NonSteam()) {
    if (const auto board = LeaderboardForSettings(config->mode, config->level)) ShowLeaderboard(*board);
  } else {
    BestScoreFromIni(BestScoreKey());
  }
  if (config->level == kLevelPirateShip && StepsOverShip(config->mode)) {
    LevelSet(kLevelForest);
    // The level was changed behind the picker's back, so the picker is put on its first option.
    eng::ForEach<MenuImageSelect>([](MenuImageSelect& selector) {
      if (selector.mid == "levelSelect") MenuItemSelectOptionByIndex(selector, 0);
    });
  }
}

// The old buttons go before the outfit changes, and MenuItemUpdate comes last, once the config and
// the pigs have the new choice.
void SkinSelect(const MenuAction& action) {
  RemoveAttachedButtons(action.item);
  MenuWearOutfit(action.item);
  MenuItemUpdate(action.item);
}

void NextLanguage(const MenuAction& action) {
  const Language* current = LanguageById(LanguageGetCurrent());
  // An unknown current language is passed as an empty code. If no next language comes back, the
  // text and the label stay as they are.
  const Language* next = LanguageGetNext(current ? current->code : "");
  if (!next) return;
  // Copied before the load, so the label below does not depend on the language record after the
  // texts change.
  const std::string id = next->ID;
  TranslationLoad(id);
  action.item.text = UpperCaseAscii(id);
}

void FamilySafeButton(const MenuAction& action) {
  // The returned state decides both the message and the item's on mark, which keeps the two in
  // step.
  const bool safe = FamilySafe(true);
  ShowMessage(_s(safe ? "info_family_safe_on" : "info_family_safe_off"));
  action.item.on = safe;
}

void Rate(const MenuAction& action) {
  OpenPage(GameWebPages().androidStore);
  if (Config* config = ConfigInstance()) config->rated = true;
  IniSaveData();
  // The screen is taken from the action before the item is destroyed, and ItemsDone then sets the
  // wrap bound again.
  Menu& screen = action.screen;
  action.item.Destroy();
  screen.ItemsDone();
}

}  // namespace

// The handlers are keyed by item id, so both screens can share one table: a row matters only where
// a screen adds an item with that id.
const MenuRows& StartMenuRows() {
  static const MenuRows table{{
      {"start", Start},
      {"levelSelect", LevelSelect},
      {"gameMode", GameMode},
      {"skinSelect", SkinSelect},
      {"settings", [](const MenuAction& a) { MenuSwitchTo(a.screen, MenuKind::SettingsMenu); }},
      {"language", NextLanguage},
      {"familySafe", FamilySafeButton},
      {"startGame", [](const MenuAction& a) { MenuSwitchTo(a.screen, MenuKind::StartGameMenu); }},
      {"stats",
       [](const MenuAction& a) { a.item.text = ToggleMainStats() ? "Leaderboards" : _s("label_statistics"); }},
      {"itemSelect",
       [](const MenuAction& a) {
         // The id is stored only when both a config and an option exist; the log line needs the
         // option alone.
         const OptionRecord* chosen = a.item.Option();
         if (Config* config = ConfigInstance(); config && chosen) config->item = chosen->id;
         // The item catalogue holds no item to hand the pigs yet.
         if (chosen) Log("itemSelect: " + chosen->id);
       }},
      {"rate", Rate},
      {"android", [](const MenuAction&) { OpenPage(GameWebPages().androidStore); }},
      {"ios", [](const MenuAction&) { OpenPage(GameWebPages().iosStore); }},
      {"twitterweb", [](const MenuAction&) { OpenPage(GameWebPages().social); }},
      {"workshop", [](const MenuAction&) { eng::GotoScene(kRoomWorkshop); }},
      {"cfg", [](const MenuAction&) { eng::GotoScene(kRoomConfig); }},
      {"quit", [](const MenuAction&) { GameExit(); }},
  }};
  return table;
}
