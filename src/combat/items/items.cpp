/*
 * Fills global.items with the records a fight can offer and reads them back by id or as menu
 * options. ItemsInit has to run before the lookups find anything, and as it empties the list
 * first, references and pointers to records must not be kept across it.
 */
#include "combat/items/items.h"

#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"

// Ids are not checked for duplicates; ItemGetById would find the earlier record.
ItemRecord& ItemCreate(const std::string& id, const std::string& title, const std::string& type,
                       const std::string& access, eng::SpriteId image, int index) {
  ItemRecord record;
  record.id = id;
  record.title = title;
  record.type = type;
  record.access = access;
  record.image = image;
  record.index = index;
  record.object = type == "melee" ? "ItemMelee" : "ItemThrowable";
  global.items.push_back(record);
  return global.items.back();
}

void ItemsInit() {
  global.items.clear();
  ItemCreate("none", "", "melee", "free", eng::kNoSprite, 0);
  ItemCreate("cleaver", "", "throwable", "free", SpriteIfAny("sprite_axe_new"), 1);
  ItemCreate("pogoStick", "", "melee", "free", SpriteIfAny("sprite_pogo"), 2);
  ItemCreate("chainsaw", "", "melee", "free", SpriteIfAny("sprite_chainsaw"), 3);
}

const ItemRecord* ItemGetById(const std::string& id) {
  for (const ItemRecord& record : global.items) {
    if (record.id == id) return &record;
  }
  return nullptr;
}

std::vector<ItemMenuOption> ItemsCreateMenuOptions() {
  std::vector<ItemMenuOption> options;
  const eng::SpriteId icons = SpriteIfAny("item_icons");
  // All options share one icon sheet, and the record's index goes along with it: 2 for the pogo
  // stick.
  for (const ItemRecord& record : global.items) options.push_back({record.id, record.title, record.id, icons, record.index});
  return options;
}
