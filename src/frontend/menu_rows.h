#pragma once
// The per-screen action tables of MenuToggletItem; each screen kind's table lives in its own file.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "frontend/menus.h"

// One dispatch of an item on a screen that still exists, after the item's choice moved.
struct MenuAction {
  Menu& screen;
  MenuItem& item;
  int change;
  int repeats;  // how often this dispatch already ran again for the same press
};

using MenuRow = std::function<void(const MenuAction&)>;

struct MenuRows {
  using Table = std::map<std::string, MenuRow, std::less<>>;
  explicit MenuRows(Table byId, MenuRow other = {}, std::function<bool()> hold = {})
      : rows(std::move(byId)), otherwise(std::move(other)), waits(std::move(hold)) {}

  Table rows;                   // by item id
  MenuRow otherwise;            // every id without a row; may be empty
  std::function<bool()> waits;  // while true, nothing happens and no choice moves
};

// The whole dispatch once more for the same item and change (a selector stepping over a choice
// it must not stop on); it gives up after as many repeats as the item has choices.
void MenuRedispatch(const MenuAction& action);

// The tables by screen kind.
const MenuRows& StartMenuRows();     // MainMenu and StartGameMenu
const MenuRows& SettingsMenuRows();  // SettingsMenu
const MenuRows& PauseMenuRows();     // PauseMenu
const MenuRows& GameOverMenuRows();  // GameOverMenu
const MenuRows& SkinsMenuRows();     // SkinsMenu
const MenuRows& ScoreMenuRows();     // ScoreTopMenu and ScoreBottomMenu
const MenuRows& BallMenuRows();      // BallModeMenu and PlayerSetupMenu

// Leaves a fight by a menu: merges the run once and banks its kills (restart, tutorial, back, exit).
void MenuSaveFight();
// An outfit picker's choice: the outfit of the chosen record, when it exists, becomes the one of
// the item's player slot (`value`) and every pig of that slot wears it.
void MenuWearOutfit(const MenuItem& item);
// The music or sound row of the pause and settings screens: the level is the choice x 0.1.
void MenuSoundRow(const MenuAction& action, bool music);
