#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/game_api.h"
#include "frontend/menu_item.h"

// Screens are named by their kind: a screen's parent, the controller's last menu and
// MenuSwitchTo all take one.
enum class MenuKind {
  MainMenu,
  StartGameMenu,
  SettingsMenu,
  SkinsMenu,
  PauseMenu,
  GameOverMenu,
  GameSelect,
  StatsMenu,
  ScoreTopMenu,
  ScoreBottomMenu,
  BallModeMenu,
  PlayerSetupMenu,
};

// Base of every menu screen: it lays its items out from the view's corner in a column or a
// row and takes the raw keys and the current pad.
class Menu : public eng::Instance {
 public:
  static constexpr int kKeyDelay = 10;

  std::vector<eng::Ref<MenuItem>> items;  // display order; the screen destroys them with itself
  int itemCount = 0;                      // the wrap bound of up and down
  int itemAlignment = 1;                  // 1 a column, 0 a row
  bool active = true;
  bool focused = true;  // side screens that take no keys are not focused
  int delay = kKeyDelay;
  double paddLeft = 48, paddTop = 128;
  std::optional<MenuKind> parent;  // the kind back returns to
  int step = 0;
  int gamepadIndex = 0;

  virtual MenuKind Kind() const = 0;

  void OnFrame() override;
  void OnDestroy() override;
  void OnDraw() override {}

  // The items still alive, in display order.
  std::vector<MenuItem*> LiveItems() const;
  // Sets itemCount to the number of items added.
  void ItemsDone() { itemCount = static_cast<int>(items.size()); }

 protected:
  void Layout();
  void ReadKeys();
};

// Makes a screen of the kind at the position.
Menu& MenuCreate(MenuKind kind, double x = 0, double y = 0);
// The screen kind RoomStart opens first.
void CreateMenu(MenuKind kind);
// Replaces the old screen by a new one of the kind at its position; back from the settings
// returns to the screen that opened them.
Menu& MenuSwitchTo(Menu& old, MenuKind kind);
// The back action of the screens; true when it switched screens or restarted the scene.
bool MenuGoBack();
void MenuDeselectAll(Menu& screen);
// A text item at the screen's position, appended to its items.
MenuItem& MenuItemAdd(Menu& screen, const std::string& id, const std::string& title, double scale);
// The back item: "back" with the back arrow, at scale 0.6.
MenuItem& MenuAddBackButton(Menu& screen, const std::string& title = "back");
// The first item of any kind with that id, or null.
MenuItem* MenuItemFind(const std::string& mid);
// Destroys every screen and hides every popup.
void MenuHideAll();
