#pragma once
// Steam's side of the online ball match: its events, hosting, joining, starting and the
// changes of the lobby.
#include "engine/async.h"
#include "engine/bridges/steam_types.h"

class MpControl;
class Player;

// Reacts to Steam's persona, invite, lobby-joined and lobby-created events.
void SteamNetworkEvent(const eng::AsyncEvent& event);
// Hosts a match from the ball settings: the lobby asked for, the host's client, its pig alone.
void SteamCreateLobby();
// The joiner's client, greeting the host.
void SteamJoinGame(MpControl& control);
// The joiner's match control, which joins at once.
void SteamJoinerControl();
// Starts or restarts the rally.
void SteamStartWolleyball();
void SteamDisconnect();
// The host has left: this peer serves now.
void SteamLobbyChange();

int PlayerOtherIndex(int slot);
void PlayerPrepareForMultiplayer(Player& pig, bool controllable, eng::SteamId id);
