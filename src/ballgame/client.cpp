/*
 * Carries the match over one of two routes: packets between lobby members when useSteam is set,
 * otherwise a byte stream on a socket. Lobby packets are read as a frame begins and socket data
 * comes in through OnAsync; both go to NetFrameRead, which calls the handlers here. Lobby messages
 * gather in send.frame and leave at the end of the frame, while socket messages go out singly. The
 * map chars ties the id of each remote player, as text, to its pig, and sender_ tells the handlers
 * whose message they are handling.
 */
#include "ballgame/client.h"

#include <algorithm>

#include "ballgame/ball.h"
#include "ballgame/ball_button.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "ballgame/mp_control.h"
#include "ballgame/net_characters.h"
#include "ballgame/steam_network.h"
#include "combat/pig/player_rig.h"
#include "core/debug/debug_log.h"
#include "core/input/input_actions.h"
#include "core/input/player_controls.h"
#include "core/startup/config.h"
#include "core/startup/services.h"
#include "engine/world.h"
#include "flow/levels.h"
#include "frontend/skins.h"

namespace {

using namespace net_action;

// Codes from the network have to pass this before they pick a button or a pig.
bool IsSlot(int n) { return n == 0 || n == 1; }

std::string OwnOutfit() {
  // The local player wears the outfit of config slot 0, whichever slot the match gives out.
  const Config* config = ConfigInstance();
  return config ? config->skins[0] : "default";
}

bool IsLobbyMember(eng::SteamId id) {
  const eng::SteamBridge& steam = SteamBridge();
  for (int i = 0; i < steam.LobbyMemberCount(); ++i)
    if (steam.LobbyMember(i) == id) return true;
  return false;
}

}  // namespace

void Client::OnCreate() {
  NetworkObject::OnCreate();
  // On the lobby route the ID is the user's own; on the socket route ClientConnect sets it to the
  // socket number.
  if (useSteam) {
    ID = SteamBridge().UserId();
  } else {
    ClientConnect(*this, "127.0.0.1", Services().rawServerPort);
  }
  timer[kTimerPoke] = pokeTime;
}

void Client::OnBeginFrame() {
  ++step;
  // Counts frames of silence, and only for a paired machine that is not the server. OnPoke and a
  // new greeting set the count back to 0. Testing for equality makes the disconnect happen once,
  // not on each frame after the limit.
  if (connected && !isServer && active && ++lastMessage == timeOut) SteamDisconnect();
  if (!useSteam) return;
  eng::SteamBridge& steam = SteamBridge();
  if (step % kPumpEvery == 0) steam.RunCallbacks();
  // Comes before the packets are read: a greeting from a partner whose entry is gone starts a new
  // pairing, while one still listed would be taken for a repeat.
  ForgetLeavers();
  while (auto packet = steam.ReadPacket()) ClientHandleMessage(packet->data, packet->sender);
}

void Client::OnTimer(int index) {
  if (index != kTimerPoke) return;
  // A lobby poke joins the messages that leave at the end of the frame; a socket poke goes out at
  // once in a frame of its own.
  if (connected && useSteam) BufferPoke(send.frame);
  if (connected && !useSteam) ClientSendPoke(*this);
  // Set again even while unconnected, so the pokes start by themselves once a connection is up.
  timer[kTimerPoke] = pokeTime;
}

void Client::OnEndFrame() {
  if (!connected) return;
  if (Player* pig = own.get()) {
    int code = 0;
    // One press a frame goes out, the most telling first.
    for (int c : {action::Down, action::Right, action::Left, action::Up}) {
      // The first pressed action in the order of the list wins: Right and Up in the same frame
      // send Right alone.
      if (!code && pig->mpInput[c]) code = c;
    }
    // Cleared whether or not a press was found, so one that was passed over does not go out a
    // frame late.
    pig->mpInput = PerAction<bool>{};
    if (code) {
      Log("SENDING OUT INPUT: " + std::to_string(code));
      BufferInput(send.frame, code);
    }
  }
  // The server's balls are the ones that count: it sends each of them every frame, and OnBall on
  // the other machine follows.
  if (isServer) {
    eng::ForEach<Ball>([this](Ball& ball) {
      BufferBallPosition(send.frame, ball.index, ball.x, ball.y, ball.direction, ball.speed);
    });
  }
  if (useSteam) SendToMembers();
}

void Client::OnAsync(const eng::AsyncEvent& event) {
  if (event.kind != eng::AsyncKind::Networking || socket <= 0) return;
  const auto type = static_cast<eng::NetEventType>(static_cast<int>(event.Number("type")));
  const int id = static_cast<int>(event.Number("id"));
  if (id != socket) return;
  switch (type) {
    case eng::NetEventType::NonBlockingConnect:
    case eng::NetEventType::Connect: ClientConnected(*this, event.Number("succeeded", 1) != 0); break;
    case eng::NetEventType::Disconnect:
      Msg("DISCONNECT");
      connected = false;
      break;
    case eng::NetEventType::Data:
      // A stream has no message borders, so data can hold part of a frame or several; stream_
      // hands on the frames it has put together. The sender 0 stands for the server. When Feed
      // returns false the connection is closed.
      if (!stream_.Feed(event.data, [this](std::span<const std::uint8_t> frame) { ClientHandleMessage(frame, 0); })) {
        Msg("DISCONNECT");
        eng::TheWorld().services().network().Close(socket);
        connected = false;
      }
      break;
  }
}

void Client::OnCleanUp() { ClientDisconnect(*this); }

void Client::ClientHandleMessage(std::span<const std::uint8_t> bytes, eng::SteamId sender) {
  // Only the other member of the lobby talks to this match.
  if (useSteam && (sender == ID || !IsLobbyMember(sender))) {
    Log("Dropped a packet from outside the lobby");
    return;
  }
  // Set before the frame is read, because the handlers called from there identify the speaker by
  // it.
  sender_ = sender;
  NetFrameRead(bytes, useSteam ? kBufferBytes : NetStream::kLimit, useSteam ? NetRoute::Lobby : NetRoute::FromServer,
               *this);
}

// Ruling out 0 keeps a message without a sender from matching an owner that is reported as 0.
// Socket messages therefore never pass.
bool Client::FromOwner() const { return useSteam && sender_ != 0 && sender_ == SteamBridge().LobbyOwner(); }

void Client::ForgetLeavers() {
  // Only the entry goes, whereas OnPlayerList also destroys the pig. A key that is no valid id is
  // dropped as well.
  std::erase_if(chars, [](const auto& entry) {
    const auto id = eng::SteamIdFromText(entry.first);
    return !id || !IsLobbyMember(*id);
  });
}

void Client::SendToMembers() {
  if (!send.frame.bufferOpen) return;
  // Framed once; the same bytes then go to each member except this one.
  const std::span<const std::uint8_t> bytes = NetFrameSend(send.frame);
  eng::SteamBridge& steam = SteamBridge();
  for (int i = 0; i < steam.LobbyMemberCount(); ++i) {
    const eng::SteamId member = steam.LobbyMember(i);
    if (member != ID) steam.SendPacket(member, bytes.data(), bytes.size(), eng::P2PSend::Reliable);
  }
}

void Client::OnPoke() {
  eng::ForEach<Client>([](Client& client) { client.lastMessage = 0; });
}

void Client::OnInput(int actionCode) {
  Log("Received input: " + std::to_string(actionCode));
  auto it = chars.find(eng::SteamIdText(sender_));
  // Null both for a sender that was never paired and for one whose pig no longer exists; the input
  // is then dropped.
  Player* pig = it != chars.end() ? it->second.get() : nullptr;
  if (!pig) {
    Log("Nothing to pass input to");
    return;
  }
  pig->mpInput.Set(actionCode, true);
}

void Client::OnBall(int index, int x, int y, int direction, int speed) {
  BallMode* mode = TheBallMode();
  // Only the lobby owner places balls, and only on the other machine. With one ball in play, index
  // 1 is refused.
  if (isServer || !FromOwner() || !mode || index >= mode->balls) return;
  if (MpControl* control = TheMpControl()) control->state = kMpActive;
  Ball* found = nullptr;
  eng::ForEach<Ball>([&](Ball& ball) {
    if (!found && ball.index == index) found = &ball;
  });
  if (!found) {
    // The first position of a ball creates it here, since a joined machine does not serve.
    found = &eng::Create<Ball>(x, y);
    found->index = index;
  }
  found->x = x;
  found->y = y;
  found->direction = direction;
  found->speed = speed;
}

void Client::OnSetup(const NetSetup& s, std::string_view level) {
  BallMode* mode = TheBallMode();
  // The host keeps its own settings; the others take them from the lobby owner alone.
  if (isServer || !FromOwner() || !mode) return;
  mode->ballGrav = s.ballGrav;
  mode->ballSize = s.ballSize;
  mode->maxHits = s.maxHits;
  mode->maxSpeed = s.maxSpeed;
  mode->maxScore = s.maxScore;
  mode->balls = s.balls;
  mode->playerHp = s.playerHp;
  mode->buttons = s.buttons;
  const Config* config = ConfigInstance();
  if (config && config->level != level) LevelSet(std::string(level));
}

void Client::OnAction(int action, int code, int value) { ClientHandleAction(action, code, value); }

void Client::ClientHandleAction(int action, int code, int value) {
  Log("Handling action: " + std::to_string(action) + " code: " + std::to_string(code) +
      " value: " + std::to_string(value));
  BallMode* mode = TheBallMode();
  switch (action) {
    case kStart:
      // The host takes one start from its partner per pairing; a joiner only the owner's.
      if (isServer) {
        if (startTaken || !chars.count(eng::SteamIdText(sender_))) return;
        // Further starts are ignored until OnGreeting pairs a new partner and clears this.
        startTaken = true;
      } else if (!FromOwner()) {
        return;
      }
      SteamStartWolleyball();
      return;
    case kButton:
      if (isServer || !FromOwner() || !IsSlot(code)) return;
      // The code is the button's ID as given by BallMode: 0 is left of the middle and 1 is right.
      eng::ForEach<BallButton>([code](BallButton& button) {
        if (button.ID != code) return;
        BallCleanUp();
        BallButtonLight(button);
      });
      return;
    case kScore:
      if (isServer || !FromOwner() || !IsSlot(code) || !mode) return;
      BallScoreSet(BallSlotPig(*mode, code), value);
      return;
    default: Log("Unknown action code");
  }
}

// Pairs this machine with the sender. The lobby owner keeps its slot, gives the sender the other
// one and answers with the settings and a greeting of its own. The other side reads the owner's
// slot from that greeting, takes the remaining one for itself and answers with kStart.
void Client::OnGreeting(int slot, std::string_view outfitText) {
  const std::string sender = eng::SteamIdText(sender_);
  BallMode* mode = TheBallMode();
  // One pairing per partner: a repeated greeting changes nothing.
  if (chars.count(sender) || !mode) return;
  active = true;
  lastMessage = 0;
  const std::string outfit(outfitText);
  const bool owner = SteamBridge().LobbyOwner() == ID;
  // Holds good for the side that is not the owner; the owner ignores the slot in the greeting and
  // uses the one its own slot leaves.
  int opponent = slot;
  if (owner) {
    opponent = PlayerOtherIndex(playerId);
    Msg("PLAYER JOINED!");
  } else {
    playerId = PlayerOtherIndex(slot);
    Msg("I get slot: " + std::to_string(playerId));
    SetPlayerControls(playerId, 0);
    if (Player* mine = BallSlotPig(*mode, playerId)) {
      own = *mine;
      PlayerPrepareForMultiplayer(*mine, true, ID);
      SkinSet(*mine, OwnOutfit());
    }
  }
  Player* remote = BallSlotPig(*mode, opponent);
  // A pig already standing in the slot is taken over; one is made only when the slot is empty.
  if (!remote) remote = &BallModeCreatePlayer(*mode, opponent, outfit, mode->playerHp);
  SkinSet(*remote, outfit);
  PlayerPrepareForMultiplayer(*remote, false, sender_);
  eng::ForEach<Player>([](Player& pig) { pig.skinPreview = false; });
  // This entry completes the pairing: OnInput finds the sender's pig through it, and a second
  // greeting is stopped by it.
  chars[sender] = *remote;
  if (owner) {
    // Has to come before the setup is built, so that the partner receives this value too.
    mode->buttons = kButtonsAddScore;
    startTaken = false;
    const NetSetup setup{static_cast<float>(mode->ballGrav), static_cast<float>(mode->ballSize),
                         static_cast<int>(mode->maxHits), static_cast<int>(mode->maxSpeed),
                         static_cast<int>(mode->maxScore), static_cast<int>(mode->balls),
                         static_cast<int>(mode->playerHp), static_cast<int>(mode->buttons)};
    const Config* config = ConfigInstance();
    // The settings go into the frame ahead of the greeting, because the partner may need playerHp
    // to make a pig when it handles that greeting.
    BufferBallModeSetup(send.frame, setup, config ? config->level : kLevelForest);
    BufferGreeting(send.frame, kGreetingCode, playerId, OwnOutfit());
  } else {
    if (MpControl* control = TheMpControl()) control->state = kMpActive;
    BufferAction(send.frame, kStart, 0, 0);
  }
}

void Client::OnPlayerList(std::uint64_t myId, std::span<const NetPlayerEntry> players) {
  Msg("GOT PLAYER MESSAGE");
  Msg("Received player list: " + std::to_string(players.size()));
  Msg("My ID in server: " + std::to_string(myId));
  // Kept so that OnPosition and OnOutfit can skip messages about this player itself.
  serverId = myId;
  // The list is who plays now: the characters of those gone go, the others come in. Where
  // they stand follows from the server.
  std::erase_if(chars, [players](const auto& entry) {
    // The keys of chars are ids in decimal text, so the listed id is turned into text for the
    // comparison.
    const bool listed = std::any_of(players.begin(), players.end(),
                                    [&entry](const NetPlayerEntry& p) { return std::to_string(p.id) == entry.first; });
    if (!listed) {
      // The pig is destroyed while the entry still leads to it; after the erase this map could no
      // longer reach it.
      if (Player* gone = entry.second.get()) gone->Destroy();
    }
    return !listed;
  });
  for (const NetPlayerEntry& p : players) {
    if (p.id != myId && !chars.count(std::to_string(p.id))) ClientCreateNetworkChar(*this, p.id, std::string(p.kind), 0, 0);
  }
}

PlayerRig* Client::RecordedChar(std::uint64_t id) const {
  auto it = chars.find(std::to_string(id));
  // Gives null for an unknown id, for a pig that is gone and for a pig that is not a PlayerRig.
  return it != chars.end() ? dynamic_cast<PlayerRig*>(it->second.get()) : nullptr;
}

void Client::OnPosition(std::uint64_t id, int px, int py, int pdir, int h, int v) {
  if (id == serverId) return;
  PlayerRig* rig = RecordedChar(id);
  // A position can name a player with no character yet; it is then made on the spot, not at (0, 0)
  // as from the player list.
  if (!rig) rig = &ClientCreateNetworkChar(*this, id, kNetworkCharKind, px, py);
  if (!rig->controllable) NetworkCharPlace(*rig, px, py, pdir, h, v);
}

void Client::OnOutfit(std::uint64_t id, std::string_view kind) {
  Msg("GOT OUTFIT MESSAGE");
  if (id == serverId) return;
  const std::string kindId(kind);
  PlayerRig* rig = RecordedChar(id);
  if (!rig) {
    ClientCreateNetworkChar(*this, id, kindId, 0, 0);
  } else if (!rig->controllable) {
    // Whatever rig the redress returns takes over the entry, so later positions reach that one.
    chars[std::to_string(id)] = NetworkCharRedress(*rig, kindId);
  }
}

Client* TheClient() { return eng::First<Client>(); }

// The socket returned means only that the attempt was made; connected is set later, when the
// network event reaches ClientConnected. A negative result leaves the client's socket and ID as
// they were.
int ClientConnect(Client& client, const std::string& address, std::uint16_t port) {
  client.Msg("Connecting to : " + address);
  const int socket = eng::TheWorld().services().network().Connect(address, port);
  if (socket < 0) return socket;
  client.socket = socket;
  client.ID = static_cast<eng::SteamId>(socket);
  return socket;
}

namespace {

// Sends the one message `write` puts in a fresh frame.
template <class Write>
void SendRaw(Client& client, Write write) {
  if (!client.connected || client.socket <= 0) return;
  // Starts a fresh frame over the client's own buffer, so it holds this one message alone. If the
  // message cannot be written, nothing is sent.
  client.send.frame = NetFrame{client.send.bytes};
  if (!write(client.send.frame)) return;
  const auto bytes = NetFrameSend(client.send.frame);
  eng::TheWorld().services().network().Send(client.socket, bytes.data(), bytes.size());
}

}  // namespace

void ClientSendPosition(Client& client, double x, double y, double dir, double hSpeed, double vSpeed) {
  SendRaw(client, [&](NetFrame& f) { return BufferPosition(f, x, y, dir, hSpeed, vSpeed); });
}

void ClientSendOutfit(Client& client, const std::string& kind) {
  SendRaw(client, [&](NetFrame& f) { return BufferOutfit(f, kind); });
}

void ClientSendPoke(Client& client) {
  SendRaw(client, [](NetFrame& f) { return BufferPoke(f); });
}

PlayerRig& ClientCreateNetworkChar(Client& client, std::uint64_t clientId, const std::string& kind, double x, double y) {
  client.Msg("CREATING NETWORK CHAR: " + std::to_string(clientId));
  PlayerRig& rig = NetworkCharMake(kind, x, y);
  // Stored under the id as decimal text, the form in which RecordedChar looks it up.
  client.chars[std::to_string(clientId)] = rig;
  return rig;
}

void ClientConnected(Client& client, bool ok) {
  client.connected = ok;
  client.Msg(ok ? "CONNECTED" : "CONNECTION FAILED");
}

void ClientDisconnect(Client& client) {
  client.chars.clear();
  if (client.socket > 0) eng::TheWorld().services().network().Close(client.socket);
  // Back to 0, which counts as no socket, so a second call closes nothing and OnAsync ignores late
  // events.
  client.socket = 0;
  if (client.useSteam) SteamBridge().LeaveLobby();
}
