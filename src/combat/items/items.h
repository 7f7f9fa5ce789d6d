#pragma once
#include <string>
#include <vector>

#include "core/records/item_record.h"
#include "engine/game_api.h"

// The catalogue of items a pig can be handed at the start of a fight.

// Appends a record to the catalogue; a "melee" item is made as ItemMelee, any other as ItemThrowable.
ItemRecord& ItemCreate(const std::string& id, const std::string& title, const std::string& type,
                       const std::string& access, eng::SpriteId image, int index);
// Builds the catalogue: none, cleaver, pogo stick, chainsaw.
void ItemsInit();
// The first record with that id; null when there is none.
const ItemRecord* ItemGetById(const std::string& id);

// One picture option of the item choice.
struct ItemMenuOption {
  std::string id, title, value;
  eng::SpriteId image = eng::kNoSprite;
  int index = 0;
};
// The options of an item choice, one per record in catalogue order, shown by the item icons.
std::vector<ItemMenuOption> ItemsCreateMenuOptions();
