#pragma once
#include <optional>
#include <string>

#include "core/records/level_record.h"
#include "engine/backend.h"

class MenuItem;

// One choice of a menu item; the item whose option list holds it owns it.
struct OptionRecord {
  std::string id, title;
  std::string value;  // what the item's action uses; MenuItemSelect compares with it
  bool locked = false;
  eng::SpriteId image = eng::kNoSprite;  // picture options only
  int index = 0;                         // the picture's frame
  std::optional<LockRecord> lock;        // only together with `locked`
};

OptionRecord MenuCreateImageOption(const std::string& id, const std::string& title, const std::string& value,
                                   eng::SpriteId image, int index, bool locked = false,
                                   std::optional<LockRecord> lock = std::nullopt);
OptionRecord MenuCreateSimpleOption(const std::string& id, const std::string& title, const std::string& value,
                                    bool locked = false);

// Appends a record to the item's option list, making the list on the first one.
void MenuItemAddOption(MenuItem& item, OptionRecord record);
// The choice at `index`; an index outside the list leaves no chosen record.
void MenuItemSelectOptionByIndex(MenuItem& item, int index);
// Steps the choice by +1 or -1, wrapping at both ends of whichever list the item has.
void MenuMoveOptionsItem(MenuItem& item, int change);
// The first record whose value matches becomes the choice; false (choice kept) when none does.
bool MenuItemSelect(MenuItem& item, const std::string& value);
// The chosen record of the first item with that id that has an option list, else `fallback`.
std::optional<OptionRecord> MenuGetSelectedValue(const std::string& mid,
                                                 std::optional<OptionRecord> fallback = std::nullopt);
// Shows the chosen picture option: the item takes its picture and lock, and a locked one gets
// an ad-unlock button on touch interfaces and the zuvo edition.
void MenuItemUpdate(MenuItem& item);
