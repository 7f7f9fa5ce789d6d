#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_stream.h"
#include "ballgame/network_object.h"
#include "engine/bridges/steam_types.h"

class Player;
class PlayerRig;

// The actions of the action message.
namespace net_action {
inline constexpr int kStart = 1, kButton = 3, kScore = 5;
}

// One per peer of an online match. At the start of each frame it reads every waiting packet
// and carries out its messages; at the end it queues its own pig's input (and, serving, every
// ball) and sends the open frame to the other lobby member. Without Steam it opens a raw
// connection to the raw-socket server instead.
class Client : public NetworkObject {
 public:
  static constexpr std::size_t kBufferBytes = 128;
  static constexpr int kTimerPoke = 1;
  static constexpr int kPumpEvery = 60;  // frames between pumps of Steam's callbacks

  eng::SteamId ID = 0;
  int socket = 0;    // raw connection, 0 none
  int playerId = 0;  // slot of this peer's own pig
  eng::Ref<Player> own;  // this peer's own pig
  bool connected = false;
  NetFrameBuffer<kBufferBytes> send;
  // Sender (Steam id as text) to the pig it plays.
  std::map<std::string, eng::Ref<Player>> chars;
  bool startTaken = false;  // the host has honoured its partner's start for this pairing
  std::optional<std::uint64_t> serverId;  // this client's id on the raw-socket server

  void OnCreate() override;
  void OnBeginFrame() override;
  void OnTimer(int index) override;
  void OnEndFrame() override;
  void OnAsync(const eng::AsyncEvent& event) override;
  void OnCleanUp() override;

  // The frame's messages, from the sender of the packet being read.
  void OnGreeting(int slot, std::string_view outfit) override;
  void OnAction(int action, int code, int value) override;
  void OnPoke() override;
  void OnInput(int actionCode) override;
  void OnBall(int index, int x, int y, int direction, int speed) override;
  void OnSetup(const NetSetup& setup, std::string_view level) override;
  void OnPlayerList(std::uint64_t myId, std::span<const NetPlayerEntry> players) override;
  void OnPosition(std::uint64_t id, int x, int y, int dir, int hSpeed, int vSpeed) override;
  void OnOutfit(std::uint64_t id, std::string_view kind) override;

  // Carries out one received frame; `sender` is its Steam id (0 on the raw route).
  void ClientHandleMessage(std::span<const std::uint8_t> bytes, eng::SteamId sender);
  void ClientHandleAction(int action, int code, int value);
  // Sends the open frame to every other lobby member and closes it.
  void SendToMembers();

 private:
  bool FromOwner() const;
  void ForgetLeavers();
  // The raw route's character recorded under a client id, or null.
  PlayerRig* RecordedChar(std::uint64_t id) const;

  eng::SteamId sender_ = 0;
  NetStream stream_;
};

// The scene's client; null outside an online match.
Client* TheClient();
// Starts the raw connection (the socket becomes the client's `ID`); negative when it fails at once.
int ClientConnect(Client& client, const std::string& address, std::uint16_t port);
void ClientConnected(Client& client, bool ok);
// Another client's character on the raw route, recorded in `chars` under its id.
PlayerRig& ClientCreateNetworkChar(Client& client, std::uint64_t clientId, const std::string& kind, double x, double y);
// The raw route's senders: each writes one frame from the start of the send buffer and sends
// exactly it over the client's socket.
void ClientSendPosition(Client& client, double x, double y, double dir, double hSpeed, double vSpeed);
void ClientSendOutfit(Client& client, const std::string& kind);
void ClientSendPoke(Client& client);
// Frees `chars`, closes the raw socket and, with Steam, leaves the lobby.
void ClientDisconnect(Client& client);
