/*
 * Builds the choices of menu items and keeps an item in step with the chosen one. Two fields
 * describe the choice: actopt is the position, and option the index of a valid record, or -1.
 * Stepping through records goes by way of the selection by index, which lets the item react and
 * then copies the record's picture, frame and lock to it.
 */
#include "frontend/menu_options.h"

#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/edition.h"
#include "frontend/interface_props.h"
#include "frontend/menu_item.h"
#include "frontend/menus.h"

namespace {
// A step of +1 or -1 over `size` choices, wrapping at both ends.
int Wrapped(int index, int change, int size) {
  // With three choices, 2 + 1 gives 0 and 0 - 1 gives 2. With none the result is 0 or -1, which
  // the range checks of the readers treat as no choice.
  index += change;
  if (index > size - 1) return 0;
  if (index < 0) return size - 1;
  return index;
}

// The ad-unlock button starts out of sight below the item, then follows it.
constexpr double kBuyButtonBelow = 256;
}  // namespace

OptionRecord MenuCreateImageOption(const std::string& id, const std::string& title, const std::string& value,
                                   eng::SpriteId image, int index, bool locked, std::optional<LockRecord> lock) {
  OptionRecord record = MenuCreateSimpleOption(id, title, value, locked);
  record.image = image;
  record.index = index;
  if (locked) record.lock = std::move(lock);
  return record;
}

OptionRecord MenuCreateSimpleOption(const std::string& id, const std::string& title, const std::string& value,
                                    bool locked) {
  OptionRecord record;
  record.id = id;
  record.title = title;
  record.value = value;
  record.locked = locked;
  return record;
}

void MenuItemAddOption(MenuItem& item, OptionRecord record) {
  if (!item.optionList) item.optionList.emplace();
  item.optionList->push_back(std::move(record));
}

void MenuItemSelectOptionByIndex(MenuItem& item, int index) {
  item.actopt = index;
  const int size = item.optionList ? static_cast<int>(item.optionList->size()) : 0;
  item.option = index >= 0 && index < size ? index : -1;
  // Runs after both fields are set, so an override already sees the new choice, and before the
  // picture is updated.
  item.OnChoiceSelected();
  MenuItemUpdate(item);
}

void MenuMoveOptionsItem(MenuItem& item, int change) {
  // Fixed texts have no records, so only the position moves and no picture or lock is touched.
  if (item.options) {
    item.actopt = Wrapped(item.actopt, change, static_cast<int>(item.options->size()));
  } else if (item.optionList) {
    item.actopt = Wrapped(item.actopt, change, static_cast<int>(item.optionList->size()));
    MenuItemSelectOptionByIndex(item, item.actopt);
  }
}

bool MenuItemSelect(MenuItem& item, const std::string& value) {
  if (!item.optionList) return false;
  for (int i = 0; i < static_cast<int>(item.optionList->size()); ++i) {
    if ((*item.optionList)[i].value != value) continue;
    // Unlike selection by index, this doesn't run OnChoiceSelected.
    item.actopt = i;
    item.option = i;
    MenuItemUpdate(item);
    return true;
  }
  return false;
}

std::optional<OptionRecord> MenuGetSelectedValue(const std::string& mid, std::optional<OptionRecord> fallback) {
  const MenuItem* item = MenuItemFind(mid);
  if (!item || !item->optionList) return fallback;
  const OptionRecord* chosen = item->Option();
  if (!chosen) return fallback;
  // A copy is returned, so the caller can keep it after the item or its list changes.
  return *chosen;
}

void MenuItemUpdate(MenuItem& item) {
  const OptionRecord* chosen = item.Option();
  // Without a chosen record or a known sprite for its image, the item keeps its former picture,
  // frame and lock.
  if (!chosen || !eng::TheWorld().sprites().Get(chosen->image)) return;
  item.sprite = chosen->image;
  item.frame = chosen->index;
  item.locked = chosen->locked;
  if (!item.locked || !(Mobile() || Release(kReleaseZuvo))) return;
  BuyButton& unlock = eng::Create<BuyButton>(item.x, item.y + kBuyButtonBelow);
  unlock.mid = "adUnlock";
  unlock.sprite = SpriteIfAny("video_icon");
  // The press on this button hands cid to the rewarded ad, so it must be the id of the locked
  // record.
  unlock.cid = chosen->id;
  unlock.parent = item;
}
