#pragma once
#include "engine/keys.h"

class Config;

// Stores each connected pad in the record's slots and sets canGamepad (never on zuvo).
void GamePadInitCheck(Config& config);
// The button was pressed this frame on the pad in the record's gamepadIndex slot.
bool GamePadPressed(const Config& config, eng::PadButton button);
