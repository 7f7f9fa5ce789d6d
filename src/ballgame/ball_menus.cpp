/*
 * Builds the match settings screen and the player setup screen of the ball game. Both set their
 * padding, add their rows from top to bottom and finish with a cursor update that is reversed when
 * the screen is destroyed. The match rows come from the settings table and are applied while they
 * are added, whereas the control rows and outfit pickers start from what the config holds for slot
 * 0 or 1. A single label table translates between scheme numbers and the texts shown.
 */
#include "ballgame/ball_menus.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "ballgame/ball_settings.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/input/player_controls.h"
#include "core/screen/screen.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "flow/levels.h"
#include "frontend/menu_image_select.h"
#include "frontend/menu_options.h"
#include "frontend/skins.h"

namespace {

constexpr double kRowScale = 0.6;
constexpr double kPadding = 64;

// The control schemes a row offers, by label.
constexpr std::array<std::pair<const char*, int>, 5> kSchemeLabels{
    {{"ARROWS", 1}, {"WASD", 2}, {"NUMPAD", 3}, {"GAMEPAD 1", 4}, {"GAMEPAD 2", 5}}};

void SetUpScreen(Menu& screen) {
  screen.paddTop = kPadding;
  screen.paddLeft = kPadding;
}

// Both screens call this last, once their rows are all in place.
void FinishScreen(Menu& screen) {
  screen.ItemsDone();
  MouseCursorUpdate(true);
}

// One picture option per outfit that has a face and is open, in catalogue order; the slot's
// own outfit is chosen, or the first when it is not offered.
void AddOutfitPicker(Menu& screen, int slot) {
  const Config* config = ConfigInstance();
  const std::string worn = config ? config->skins[static_cast<std::size_t>(slot)] : "default";
  std::vector<OptionRecord> offered;
  int chosen = 0;
  for (const SkinRecord& skin : global.skins) {
    const eng::SpriteId face = SkinFaceOrNone(skin.face);
    if (face == eng::kNoSprite || SkinIsLocked(skin.id)) continue;
    // Taken before the push, so it is the index this outfit is about to get among the offered
    // ones. If the second skin of the catalogue is locked and the third is worn, the result is 1,
    // not 2.
    if (skin.id == worn) chosen = static_cast<int>(offered.size());
    offered.push_back(MenuCreateImageOption(skin.id, skin.name, skin.id, face, 0, false));
  }
  // Sized by the faces it shows, so the layout puts the whole picture inside the padding.
  MenuImageSelect& picker =
      MenuImageSelectAdd(screen, "skinSelect", offered.empty() ? eng::kNoSprite : offered.front().image);
  // Both pickers share the id "skinSelect" and so the same action; the value is what tells the
  // slots apart.
  picker.value = slot;
  if (offered.empty()) return;
  // The options are moved out here, so the first one's image has to be read before this loop.
  for (OptionRecord& option : offered) MenuItemAddOption(picker, std::move(option));
  MenuItemSelectOptionByIndex(picker, chosen);
  MenuItemUpdate(picker);
}

void AddControlRow(Menu& screen, const char* mid, const char* title, int slot) {
  MenuItem& row = MenuItemAdd(screen, mid, title, kRowScale);
  MenuCreateControlOptions(row, slot);
}

}  // namespace

void BallModeMenuOpen() { MenuCreate(MenuKind::BallModeMenu); }

void BallModeMenu::OnCreate() {
  SetUpScreen(*this);
  // The ball game is never played on the ship.
  const Config* config = ConfigInstance();
  if (config && config->level == kLevelPirateShip) LevelSet(kLevelForest);
  MenuItemAdd(*this, "start", "Start", 1).active = true;
  if (config && config->multiplayer) MenuItemAdd(*this, "createserver", "Host game", 0.7);
  MenuItemAdd(*this, "playerSetup", "Player Setup", kRowScale);
  const BallMode* mode = TheBallMode();
  for (const BallSettingRow& setting : BallSettingRows()) {
    if (!setting.inMenu) continue;
    MenuItem& row = MenuItemAdd(*this, setting.mid, setting.title, kRowScale);
    row.options = setting.choices;
    // Without a match controller there is no stored value to look up, and the row shows its
    // fallback.
    row.actopt = mode ? BallSettingInitialOption(setting, *mode) : setting.fallback;
    // Opening the menu applies what it shows, so a stored value it cannot show is replaced.
    BallConfigChange(setting.mid, row.actopt);
  }
  MenuAddBackButton(*this);
  FinishScreen(*this);
}

void BallModeMenu::OnDestroy() {
  Menu::OnDestroy();
  MouseCursorUpdate(false);
}

void PlayerSetupMenu::OnCreate() {
  SetUpScreen(*this);
  parent = MenuKind::BallModeMenu;
  AddControlRow(*this, "p1controls", "PLAYER 1", 0);
  // Needs the control row added just before: front() on an empty list would be undefined.
  items.front().get()->active = true;
  AddOutfitPicker(*this, 0);
  AddControlRow(*this, "p2controls", "PLAYER 2", 1);
  AddOutfitPicker(*this, 1);
  MenuAddBackButton(*this);
  FinishScreen(*this);
}

void PlayerSetupMenu::OnDestroy() {
  Menu::OnDestroy();
  MouseCursorUpdate(false);
}

void MenuCreateControlOptions(MenuItem& row, int slot) {
  const Config* config = ConfigInstance();
  std::vector<std::string> choices;
  for (const auto& [label, scheme] : kSchemeLabels) {
    // Schemes 4 and 5 are the gamepads. A console offers those two alone, a browser the three
    // keyboard layouts, and other editions all five.
    const bool pad = scheme >= 4;
    const bool offered = config && config->console ? pad : (!pad || !Browser());
    if (offered) choices.emplace_back(label);
  }
  row.options = choices;
  // Applied first and read back on the next line, so the row shows the scheme the slot really has.
  if (config) SetPlayerControls(slot, config->schemes[static_cast<std::size_t>(slot)]);
  const int current = PlayerControls(slot);
  // Stays at the first option when the current scheme is not offered: scheme 2 on a console
  // matches no label, and the row shows GAMEPAD 1.
  row.actopt = 0;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (ControlSchemeOfLabel(choices[i]) == current) row.actopt = static_cast<int>(i);
  }
}

int ControlSchemeOfLabel(const std::string& label) {
  for (const auto& [name, scheme] : kSchemeLabels) {
    if (label == name) return scheme;
  }
  // Free to mean "no match", since the schemes in the table start at 1.
  return 0;
}
