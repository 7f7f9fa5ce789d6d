#include "ballgame/steam_network.h"

// The ball game is not built yet, so no lobby or persona event has anyone to tell.
void SteamNetworkEvent(const eng::AsyncEvent&) {}
