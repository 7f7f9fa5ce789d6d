#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_stream.h"
#include "ballgame/network_object.h"

// One client of the raw-socket server: its id, its socket, and the kind and last position of
// the character it plays.
struct ServerClient {
  int socketId = -1;
  int ID = -1;
  std::string charType = "basicWolf";
  int x = 0, y = 0, dir = 0, hSpeed = 0, vSpeed = 0;
  NetStream stream;  // its frames, cut back out of the TCP stream
};

// The plain TCP server on 127.0.0.1: up to ten clients, each told the player list when it
// comes, and every client's position and outfit passed on to the others.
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
