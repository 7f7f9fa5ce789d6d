#pragma once
// Holds only what start-up needs so far.
#include "engine/async.h"

// Steam's lobby and persona events for the online ball game.
void SteamNetworkEvent(const eng::AsyncEvent& event);
