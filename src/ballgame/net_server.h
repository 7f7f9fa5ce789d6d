#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_stream.h"
#include "ballgame/net_characters.h"
#include "ballgame/network_object.h"

class PlayerRig;

// One client of the raw-socket server: its id, its socket, and the character it plays.
struct ServerClient {
  int socketId = -1;
  int ID = -1;
  std::string charType = kNetworkCharKind;
  eng::Ref<PlayerRig> character;
  NetStream stream;  // its frames, cut back out of the TCP stream
};

// The plain TCP server on 127.0.0.1: up to ten clients, each with a character here. A newcomer
// is told the player list and where everyone stands, and the others where it stands; every
// client's position and outfit is passed on to the others; when one goes, the rest get the
// list without it.
class Server : public NetworkObject {
 public:
  static constexpr int kMaxClients = 10;
  static constexpr std::size_t kBufferBytes = 512;

  int userCounter = 0;
  std::map<int, ServerClient> clients;  // by socket
  NetFrameBuffer<kBufferBytes> send;
  int handle = -1;

  void OnCreate() override;
  void OnAsync(const eng::AsyncEvent& event) override;
  void OnCleanUp() override;

  void OnPosition(std::uint64_t id, int x, int y, int dir, int hSpeed, int vSpeed) override;
  void OnOutfit(std::uint64_t id, std::string_view kind) override;

  int readingFrom = -1;  // the socket whose frame is being read
};

// Opens the server on the port (0: any free one); its handle, negative on failure.
int ServerCreate(Server& server, std::uint16_t port);
void ServerHandleConnect(Server& server, int socket);
void ServerHandleMessage(Server& server, int socket, std::span<const std::uint8_t> bytes);
void ServerHandleDisconnect(Server& server, int socket);
// Sends the send buffer's frame to every client but the one with `clientId`.
void ServerUpdateClients(Server& server, int clientId);
void SendPlayerList(Server& server, int socket, int clientId);

// A server in this game; a client unless a server runs here already.
Server& ServerCreateDummy();
void ServerJoin();
