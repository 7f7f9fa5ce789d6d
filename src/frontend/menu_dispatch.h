#pragma once

class Menu;
class MenuItem;

// What an item does when it is confirmed (+1) or its choice is stepped (+1 or -1): the actions
// common to every screen first, then the table of the screen's kind. `screen` is the item's menu
// (null once a touch button's screen is gone: it then gets only the common actions).
void MenuToggletItem(Menu* screen, MenuItem& item, int change = 1);
