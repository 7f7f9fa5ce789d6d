#include "combat/items/items.h"

#include "core/globals.h"

void ItemsInit() {
  global.items.clear();
  ItemRecord none;
  none.id = "none";
  none.title = "none";
  global.items.push_back(none);
}
