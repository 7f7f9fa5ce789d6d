/*
 * Carries the online match through Steam's events and the lobby's changes. A host builds its
 * control, match and client at once in SteamCreateLobby, and counts as connected only when the
 * lobby-created event arrives. A joiner asks to enter on an invitation, and the lobby-joined event
 * opens the game room; SteamJoinerControl makes its control and client. The functions share no
 * state of their own: they look up the client, the mode and the match control each time, and
 * mostly do nothing when one is missing.
 */
#include "ballgame/steam_network.h"

#include <algorithm>
#include <cctype>

#include "ballgame/ball.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "ballgame/client.h"
#include "ballgame/mp_control.h"
#include "combat/pig/player.h"
#include "core/debug/debug_log.h"
#include "core/input/player_controls.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "flow/game_flow.h"

namespace {

constexpr double kRallySpeed = 5;
constexpr int kLobbyMembers = 2;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

void PersonaArrived(const eng::AsyncEvent& event) {
  const auto id = eng::SteamIdFromText(event.Text("steamid"));
  if (!id) return;
  Player* named = nullptr;
  eng::ForEach<Player>([&](Player& pig) {
    // MID is what PlayerPrepareForMultiplayer stored, so a pig not yet prepared with this id is
    // not found.
    if (!named && pig.MID == *id) named = &pig;
  });
  if (!named) return;
  named->name = event.Text("persona_name");
  BallMode* mode = TheBallMode();
  // The pig keeps the name as it came, while the mode holds it in capitals. The ID is checked
  // because it is used as an index.
  if (mode && (named->ID == 0 || named->ID == 1)) mode->names[static_cast<std::size_t>(named->ID)] = Upper(named->name);
}

void LobbyCreated() {
  Client* client = TheClient();
  BallMode* mode = TheBallMode();
  // The event comes some time after the request, so the match may be gone by now.
  if (!client || !mode) return;
  SetPlayerControls(client->playerId, 0);
  if (Player* mine = BallSlotPig(*mode, client->playerId)) client->own = *mine;
  // This machine steers only its own pig.
  eng::ForEach<Player>([client](Player& pig) {
    if (&pig != client->own.get()) pig.controllable = false;
  });
  client->connected = client->isServer = true;
}

}  // namespace

void SteamNetworkEvent(const eng::AsyncEvent& event) {
  const std::string type = event.Text("event_type");
  const Config* config = ConfigInstance();
  if (config && config->dev) eng::ForEach<NetworkObject>([&type](NetworkObject& net) { net.Msg(type); });
  // A lobby that could not be made or entered leaves everything as it was.
  const bool success = event.Number("success") != 0;
  if (type == eng::steam_event::kPersonaName) {
    PersonaArrived(event);
  } else if (type == eng::steam_event::kLobbyJoinRequested) {
    Log("Lobby join requested");
    SteamBridge().JoinLobby(eng::SteamIdFromHalves(event.Number("lobby_id_high"), event.Number("lobby_id_low")));
  } else if (type == eng::steam_event::kLobbyJoined && success) {
    Log("Lobby joined");
    GameRoomShow(kModeWolfball, kTypeJoined);
  } else if (type == eng::steam_event::kLobbyCreated && success) {
    LobbyCreated();
  }
}

void SteamCreateLobby() {
  Config* config = ConfigInstance();
  BallMode* mode = TheBallMode();
  if (!config || !mode || !Steam()) return;
  config->multiplayer = true;
  MpControl& control = eng::Create<MpControl>(0, 0);
  control.mode = "server";
  control.info = kWaitingText;
  StartWolfieBall();
  SteamBridge().CreateLobby(eng::LobbyType::FriendsOnly, kLobbyMembers);
  Client& client = eng::Create<Client>(0, 0);
  // The host serves from the start, while `connected` waits for LobbyCreated.
  client.isServer = true;
  client.playerId = 0;
  // The host plays slot 0 alone for now; the mode's reference to the second pig is emptied below
  // to match.
  eng::ForEach<Player>([](Player& pig) {
    if (pig.ID != 0) pig.Destroy();
  });
  if (Player* mine = BallSlotPig(*mode, 0)) PlayerPrepareForMultiplayer(*mine, true, SteamBridge().UserId());
  mode->p2.reset();
}

void SteamJoinGame(MpControl& control) {
  Client& client = eng::Create<Client>(0, 0);
  client.Msg("JOINING THE LOBBY");
  control.info = "SETTING UP#THE GAME!";
  client.connected = true;
  client.isServer = false;
  const Config* config = ConfigInstance();
  // Only fills the client's send frame; nothing is sent here. Without a config the skin is
  // "default".
  BufferGreeting(client.send.frame, kGreetingCode, client.playerId, config ? config->skins[0] : "default");
}

void SteamJoinerControl() {
  MpControl& control = eng::Create<MpControl>(0, 0);
  control.mode = "client";
  control.type = "steam";
  control.info = "JOINING THE GAME";
  SteamJoinGame(control);
}

void SteamStartWolleyball() {
  BallMode* mode = TheBallMode();
  // A finished match is restarted before the balls are launched.
  if (mode && mode->gameOver) BallRestart();
  if (MpControl* control = TheMpControl()) control->state = kMpActive;
  // The first ball's direction is drawn at random and the rest alternate: 45, 135, 45 and so on,
  // so two balls part to opposite sides.
  double direction = eng::Choose({45.0, 135.0});
  eng::ForEach<Ball>([&direction](Ball& ball) {
    ball.speed = kRallySpeed;
    ball.direction = direction;
    direction = direction == 45 ? 135 : 45;
  });
}

void SteamDisconnect() {
  // The control and the client are looked up separately, as either may be missing.
  if (MpControl* control = TheMpControl()) {
    control->state = kMpWaiting;
    control->info = "DISCONNECTED";
  }
  if (Client* client = TheClient()) client->Msg("DISCONNECTED");
}

void SteamLobbyChange() {
  MpControl* control = TheMpControl();
  Client* client = TheClient();
  if (!control || !client) return;
  control->mode = "server";
  control->info = kWaitingText;
  client->isServer = true;
  client->Msg("SWITCHED TO SERVER");
  // The contacts since the last strike were the server's to count; a mirror's would score at once.
  eng::ForEach<Ball>([](Ball& ball) {
    ball.dummy = false;
    ball.bounces = 0;
  });
  // The mode keeps a server flag of its own, which has to agree with the client's.
  if (BallMode* mode = TheBallMode()) mode->isServer = true;
}

int PlayerOtherIndex(int slot) { return slot == 0 ? 1 : 0; }

void PlayerPrepareForMultiplayer(Player& pig, bool controllable, eng::SteamId id) {
  // PersonaArrived finds the pig by this id, and replaces the name taken below when Steam reports
  // another.
  pig.MID = id;
  pig.controllable = controllable;
  pig.name = SteamBridge().PersonaNameOf(id);
}
