#pragma once
// The broker behind the local Steam stand-in: it keeps the lobbies of the processes that
// connect to it on 127.0.0.1 and carries their packets, whole and in order, with their sender.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/bridges/broker_protocol.h"
#include "engine/net/tcp_network.h"

namespace eng {

class SteamBroker {
 public:
  static constexpr int kMaxConnections = 64;

  // Listens on 127.0.0.1 (port 0 picks a free one); Ok() false when the port cannot be had.
  explicit SteamBroker(std::uint16_t port);
  bool Ok() const { return server_ > 0; }
  std::uint16_t Port() const;

  // Handles whatever arrived since the last call; never blocks.
  void Pump();

  // For tests and the log: lobbies and their members in join order.
  int LobbyCount() const { return static_cast<int>(lobbies_.size()); }

 private:
  struct Session {
    SteamId user = 0;  // 0 until its hello
    SteamId inviter = 0;
    std::string persona;
    SteamId lobby = 0;
    broker::Stream stream;
  };
  struct Lobby {
    SteamId owner = 0;
    int maxMembers = 2;
    std::vector<SteamId> members;
  };

  void Handle(int socket, const broker::Message& message);
  void Hello(int socket, Session& session, const broker::Message& message);
  void Create(int socket, Session& session, int maxMembers);
  void Join(int socket, Session& session, SteamId lobby);
  void Leave(Session& session);
  void Forward(const Session& from, SteamId to, const std::vector<std::uint8_t>& bytes);
  // Every member hears the member list and every member's persona.
  void TellMembers(SteamId lobby);
  void Reply(int socket, const broker::Message& message);
  int SocketOf(SteamId user) const;
  void Drop(int socket);

  TcpNetwork network_;
  AsyncQueue events_;
  int server_ = -1;
  std::map<int, Session> sessions_;
  std::map<SteamId, Lobby> lobbies_;
  SteamId nextLobby_ = 0x0186000000000001ull;
};

}  // namespace eng
