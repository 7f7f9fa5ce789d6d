// The settings screen's table; every row that changes a setting saves the settings file.
#include <algorithm>

#include "core/screen/screen.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "flow/game_flow.h"
#include "frontend/menu_rows.h"

namespace {

// Gives an empty string when there is no list or the index lies outside it. With {"full",
// "window"}, actopt 1 gives "window".
std::string ChosenText(const MenuItem& item) {
  if (!item.options || item.actopt < 0 || item.actopt >= static_cast<int>(item.options->size())) return "";
  return (*item.options)[item.actopt];
}

// Makes the text the item's choice when its list holds it.
void ChooseText(MenuItem& item, const std::string& text) {
  // A text that is not in the list leaves the choice as it was. In {"on", "off"}, "off" sets
  // actopt to 1.
  if (!item.options) return;
  const auto found = std::find(item.options->begin(), item.options->end(), text);
  if (found != item.options->end()) item.actopt = static_cast<int>(found - item.options->begin());
}

// Runs the change at once and saves straight after it, so a row cannot forget the save. Without a
// config neither happens.
template <class Change>
void ChangeConfig(Change change) {
  Config* config = ConfigInstance();
  if (!config) return;
  change(*config);
  IniSaveData();
}

void Display(const MenuAction& action) {
  const std::string chosen = ChosenText(action.item);
  // Also catches the empty text ChosenText gives for a bad index, so the window is touched only
  // for a known choice.
  if (chosen != "full" && chosen != "window") return;
  Config* config = ConfigInstance();
  if (!config) return;
  eng::Backend& backend = eng::TheWorld().backend();
  eng::Window& window = backend.window();
  const bool full = chosen == "full";
  window.SetFullscreen(full);
  config->fullScreen = full;
  window.DisplayReset(0, full);
  // On macOS a second reset follows with true, whichever mode was chosen.
  if (backend.system().Os() == eng::OsType::MacOs) window.DisplayReset(0, true);
  IniSaveData();
  ScaleScreen();
}

}  // namespace

const MenuRows& SettingsMenuRows() {
  static const MenuRows table{{
      {"display", Display},
      {"vsync",
       [](const MenuAction& a) {
         const std::string chosen = ChosenText(a.item);
         // Capturing by reference works because ChangeConfig calls the lambda before it returns,
         // while the chosen text is still alive.
         ChangeConfig([&](Config& c) {
           c.vsync = chosen;
           c.resetDisplay = true;
         });
         ScaleScreen();
       }},
      {"gamepad",
       [](const MenuAction& a) {
         const std::string chosen = ChosenText(a.item);
         ChangeConfig([&](Config& c) {
           // Slot 0 has to exist before it is written; an empty list gets one blank entry first.
           if (c.padScheme.empty()) c.padScheme.emplace_back();
           c.padScheme[0] = chosen;
         });
       }},
      {"music", [](const MenuAction& a) { MenuSoundRow(a, true); }},
      {"sound", [](const MenuAction& a) { MenuSoundRow(a, false); }},
      {"blood",
       [](const MenuAction& a) {
         // The row shows the state FamilySafe returns, not the choice the player stepped to. The
         // meaning is inverted: family safe on reads as blood "off".
         const bool safe = FamilySafe(true);
         ChooseText(a.item, safe ? "off" : "on");
       }},
      {"screenshake", [](const MenuAction&) { ChangeConfig([](Config& c) { c.cfgShakeEnabled = !c.cfgShakeEnabled; }); }},
      {"steamName", [](const MenuAction&) { ChangeConfig([](Config& c) { c.cfgSteamName = !c.cfgSteamName; }); }},
      {"tutorial",
       [](const MenuAction&) {
         // Set before the game room is shown, so the fight starts with the flag already up.
         if (Config* config = ConfigInstance()) config->showTutorial = true;
         GameRoomShow(kModeClassic);
       }},
  }};
  return table;
}
