#pragma once
// Holds only what the pig needs so far: the screen a game over opens and a revival removes.
#include "frontend/menus.h"

class GameOverMenu : public Menu {};
