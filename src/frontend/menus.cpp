/*
 * Runs the menu screens. Each frame a screen places its live items and then reads keys and pad,
 * which move the active mark, step a choice or press an item through MenuToggletItem. The active
 * flags on the items are the only record of where the player is. Screens hold references that can
 * go empty, so items are reached through LiveItems. MenuSwitchTo and MenuGoBack replace screens,
 * with parent as the way back.
 */
#include "frontend/menus.h"

#include "core/audio/sound.h"
#include "core/helpers/sprite_lookup.h"
#include "core/input/input_pad.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "engine/log.h"
#include "frontend/game_select.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/pause.h"
#include "frontend/popups.h"

namespace {

// This frame's presses of one menu action: keys, then the current pad's button.
bool Pressed(const Menu& screen, std::initializer_list<int> keys, eng::PadButton pad) {
  const eng::InputState& input = eng::Input();
  for (int key : keys)
    if (input.KeyPressed(key)) return true;
  return GamePadPressed(screen, pad);
}

bool AdPlaying() {
  const Config* config = ConfigInstance();
  return config && config->adPlaying;
}

}  // namespace

// The pointers are a snapshot and hold only until an item is destroyed; take a new list after
// anything that may do that.
std::vector<MenuItem*> Menu::LiveItems() const {
  std::vector<MenuItem*> live;
  live.reserve(items.size());
  for (const eng::Ref<MenuItem>& ref : items)
    if (MenuItem* item = ref.get()) live.push_back(item);
  return live;
}

void Menu::OnFrame() {
  Layout();
  ReadKeys();
}

void Menu::OnDestroy() {
  for (const eng::Ref<MenuItem>& ref : items)
    if (MenuItem* item = ref.get()) item->Destroy();
  items.clear();
}

// In a column, with the view at 0 and paddTop 128, the first item starts at 128; if it is 40 high
// with a bottom margin of 10, the next starts at 178. The xfix and yfix offsets shift one item
// without moving those after it.
void Menu::Layout() {
  ++step;
  const eng::View& view = eng::SceneView();
  double cx = view.x + paddLeft, cy = view.y + paddTop;
  for (MenuItem* item : LiveItems()) {
    item->basex = cx + item->xfix;
    item->basey = cy + item->yfix;
    item->menu = this;
    if (itemAlignment == 1) {
      cy += item->height + item->marginbot;
    } else {
      cx += item->width + 15 + item->marginleft;
    }
    // An item stays hidden until it reports that its size is known, so it is not shown at a wrong
    // place.
    item->visible = item->calculated;
  }
}

void Menu::ReadKeys() {
  // Presses in a screen's first frames are dropped, so the key that opened it does not also act in
  // it.
  if (delay > 0) {
    --delay;
    return;
  }
  if (!active || !focused) return;
  using eng::PadButton;
  namespace key = eng::key;
  // A running ad blocks only the confirm; the arrows still work.
  const bool confirm = !AdPlaying() && Pressed(*this, {key::Enter, key::Space}, PadButton::Face1);
  const bool left = Pressed(*this, {key::Left, key::Letter('A'), key::Numpad(4)}, PadButton::PadLeft);
  const bool right = Pressed(*this, {key::Right, key::Letter('D'), key::Numpad(6)}, PadButton::PadRight);
  const bool up = Pressed(*this, {key::Up, key::Letter('W'), key::Numpad(8)}, PadButton::PadUp);
  const bool down =
      Pressed(*this, {key::Down, key::Letter('S'), key::Numpad(5), key::Numpad(2)}, PadButton::PadDown);

  const std::vector<MenuItem*> list = LiveItems();
  // A sideways press wins over confirm in the same frame, and left wins over right. It steps the
  // first active item that has choices and otherwise does nothing.
  if (left || right) {
    for (MenuItem* item : list) {
      if (item->active && item->HasChoices()) {
        MenuToggletItem(item->menu.get(), *item, left ? -1 : 1);
        break;
      }
    }
  } else if (confirm) {
    MenuItem* current = nullptr;
    for (MenuItem* item : list)
      if (item->active) {
        current = item;
        break;
      }
    if (!current) {
      // A screen of touch buttons only: Enter presses the start or outfit-ad button.
      MobileButton* fallback = nullptr;
      eng::ForEach<MobileButton>([&fallback](MobileButton& b) {
        if (!fallback && (b.mid == "gameSelect" || b.mid == "skinAd")) fallback = &b;
      });
      if (fallback) MenuToggletItem(fallback->menu.get(), *fallback, 1);
      return;
    }
    MenuToggletItem(current->menu.get(), *current, 1);
  }
  // The press may have switched screens and destroyed this one, so its items must not be touched
  // after that.
  if (Destroyed() || !(up || down)) return;
  // Taken again because the press may have destroyed items the earlier list points to.
  const std::vector<MenuItem*> now = LiveItems();
  if (now.empty() || itemCount <= 0) return;
  PlaySound(sfx::kMenuClick);
  int index = 0;
  // Clears every mark and keeps the index of the last active item, so one item at most is active
  // afterwards.
  for (int i = 0; i < static_cast<int>(now.size()); ++i) {
    if (now[i]->active) {
      now[i]->active = false;
      index = i;
    }
  }
  // Wraps at both ends: with itemCount 4, down from 3 gives 0 and up from 0 gives 3.
  if (down) {
    index = index + 1 > itemCount - 1 ? 0 : index + 1;
  } else {
    index = index - 1 < 0 ? itemCount - 1 : index - 1;
  }
  // itemCount counts the items added, while this list holds only those still alive, so the index
  // is checked again.
  if (index < static_cast<int>(now.size())) {
    now[index]->active = true;
    now[index]->shake = 10;
  }
}

void CreateMenu(MenuKind kind) { MenuCreate(kind); }

Menu& MenuSwitchTo(Menu& old, MenuKind kind) {
  // Position and kind are read before the old screen is destroyed.
  const double x = old.x, y = old.y;
  const MenuKind oldKind = old.Kind();
  old.Destroy();
  Menu& screen = MenuCreate(kind, x, y);
  // Replaces the main screen that SettingsMenu sets as its parent, so settings opened from the
  // start-game screen lead back there.
  if (kind == MenuKind::SettingsMenu) screen.parent = oldKind;
  return screen;
}

// Tries in order: the parent of a focused screen, a restart from the pause screen in wolfball,
// leaving the start room, and going to the start room.
bool MenuGoBack() {
  Menu* back = nullptr;
  bool restart = false;
  // The walk only notes what to do; the switch happens after it, so screens are not created or
  // destroyed while they are being walked.
  eng::ForEach<Menu>([&](Menu& screen) {
    if (back || restart || !screen.focused) return;
    if (screen.parent) {
      back = &screen;
    } else if (screen.Kind() == MenuKind::PauseMenu) {
      const Config* config = ConfigInstance();
      restart = config && config->mode == kModeWolfball;
    }
  });
  if (back) {
    MenuSwitchTo(*back, *back->parent);
    PlaySoundAtGain(sfx::kPunch1, 0.05);
    return true;
  }
  if (restart) {
    // The config needs no check here, because restart is set only when one was found.
    ConfigInstance()->type = 0;
    eng::RestartScene();
    return true;
  }
  if (SceneIs(kRoomStart)) {
    if (GameSelect* select = eng::First<GameSelect>()) {
      MenuSwitchTo(*select, MenuKind::MainMenu);
      return true;
    }
    if (!Browser()) GameExit();
    return false;
  }
  if (SceneIs(kRoomExit)) return false;
  eng::GotoScene(kRoomStart);
  // Changing the room does not count as a switch or restart, so the result is false.
  return false;
}

void MenuDeselectAll(Menu& screen) {
  for (MenuItem* item : screen.LiveItems()) item->active = false;
}

// Does not touch itemCount; the caller has to call ItemsDone after its last item, or up and down
// will not reach the new one.
MenuItem& MenuItemAdd(Menu& screen, const std::string& id, const std::string& title, double scale) {
  MenuItem& item = eng::Create<MenuItem>(screen.x, screen.y);
  item.mid = id;
  item.text = title;
  item.scale = scale;
  item.menu = screen;
  screen.items.emplace_back(item);
  return item;
}

MenuItem& MenuAddBackButton(Menu& screen, const std::string& title) {
  MenuItem& item = MenuItemAdd(screen, "back", title, 0.6);
  item.icon = SpriteIfAny("back_arrow");
  item.iconSize = 12;
  return item;
}

MenuItem* MenuItemFind(const std::string& mid) {
  MenuItem* found = nullptr;
  eng::ForEach<MenuItem>([&](MenuItem& item) {
    if (!found && item.mid == mid) found = &item;
  });
  return found;
}

void MenuHideAll() {
  // Destroying a screen takes its items along through Menu::OnDestroy.
  eng::ForEach<Menu>([](Menu& screen) { screen.Destroy(); });
  eng::ForEach<MenuPopup>([](MenuPopup& popup) { popup.Hide(); });
}
