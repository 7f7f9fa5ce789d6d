/*
 * Runs the raw-socket server from network events. OnAsync sorts each event by socket; received
 * bytes pass through the client's own stream, and each completed frame is read with the server as
 * its sink, which leads to OnPosition or OnOutfit. Those pass the message on to the other clients
 * and then apply it to the character here. Outgoing frames are all built in the one buffer in
 * `send`, so each must be sent before the next is begun. The client map decides who exists:
 * handlers that look up a socket without a record do nothing.
 */
#include "ballgame/net_server.h"

#include <vector>

#include "ballgame/client.h"
#include "combat/pig/player_rig.h"
#include "core/debug/debug_log.h"
#include "core/startup/services.h"
#include "engine/world.h"

namespace {

eng::TcpNetwork& Network() { return eng::TheWorld().services().network(); }

void SendFrame(Server& server, int socket) {
  const auto bytes = NetFrameSend(server.send.frame);
  Network().Send(socket, bytes.data(), bytes.size());
}

// A fresh frame with where the record's character stands, as the others are told it.
bool BufferStanding(Server& server, const ServerClient& record) {
  // The record's character may be gone; false then leaves the buffer as it was, and the callers
  // must not send it.
  const PlayerRig* rig = record.character.get();
  if (!rig) return false;
  server.send.frame = NetFrame{server.send.bytes};
  return BufferPosition(server.send.frame, rig->x, rig->y, rig->dir, rig->hSpeed, rig->vSpeed,
                        static_cast<std::uint64_t>(record.ID));
}

// The newcomer learns where everyone stands, and everyone where the newcomer does.
void IntroduceNewcomer(Server& server, const ServerClient& newcomer) {
  // Builds and sends in turn, because each record's frame overwrites the one before it in the
  // shared buffer.
  for (const auto& [socket, record] : server.clients) {
    if (record.ID != newcomer.ID && BufferStanding(server, record)) SendFrame(server, newcomer.socketId);
  }
  if (BufferStanding(server, newcomer)) ServerUpdateClients(server, newcomer.ID);
}

void RemoveCharacter(ServerClient& record) {
  if (PlayerRig* rig = record.character.get()) rig->Destroy();
  record.character.reset();
}

}  // namespace

void Server::OnCreate() {
  NetworkObject::OnCreate();
  isServer = true;
}

void Server::OnAsync(const eng::AsyncEvent& event) {
  // A negative handle means the server is not open, before ServerCreate, after a failed one or
  // after clean-up.
  if (event.kind != eng::AsyncKind::Networking || handle < 0) return;
  const auto type = static_cast<eng::NetEventType>(static_cast<int>(event.Number("type")));
  const int id = static_cast<int>(event.Number("id"));
  const int socket = static_cast<int>(event.Number("socket"));
  switch (type) {
    case eng::NetEventType::Connect:
      // For connections and disconnections `id` is the listening socket and `socket` the client's;
      // for data, `id` is itself the client's socket.
      if (id == handle) ServerHandleConnect(*this, socket);
      break;
    case eng::NetEventType::Disconnect:
      if (id == handle) ServerHandleDisconnect(*this, socket);
      break;
    case eng::NetEventType::Data:
      if (clients.count(id)) ServerHandleMessage(*this, id, event.data);
      break;
    case eng::NetEventType::NonBlockingConnect: break;
  }
}

void Server::OnCleanUp() {
  if (handle >= 0) Network().Close(handle);
  handle = -1;
  for (auto& [socket, record] : clients) RemoveCharacter(record);
  clients.clear();
}

void Server::OnPosition(std::uint64_t, int px, int py, int pdir, int h, int v) {
  // The id in the message is ignored. The sender is whoever owns the socket being read, and the
  // frame passed on carries the ID kept here, so a client can move only its own character.
  auto it = clients.find(readingFrom);
  if (it == clients.end()) return;
  ServerClient& from = it->second;
  send.frame = NetFrame{send.bytes};
  BufferPosition(send.frame, px, py, pdir, h, v, static_cast<std::uint64_t>(from.ID));
  ServerUpdateClients(*this, from.ID);
  if (PlayerRig* rig = from.character.get()) NetworkCharPlace(*rig, px, py, pdir, h, v);
}

void Server::OnOutfit(std::uint64_t, std::string_view kind) {
  auto it = clients.find(readingFrom);
  if (it == clients.end()) return;
  ServerClient& from = it->second;
  send.frame = NetFrame{send.bytes};
  BufferOutfit(send.frame, kind, static_cast<std::uint64_t>(from.ID));
  ServerUpdateClients(*this, from.ID);
  // Remembered so that later player lists name the new kind. The reference is replaced as well,
  // since redressing destroys the old body.
  from.charType = std::string(kind);
  if (PlayerRig* rig = from.character.get()) from.character = NetworkCharRedress(*rig, from.charType);
}

int ServerCreate(Server& server, std::uint16_t port) {
  server.userCounter = 0;
  server.clients.clear();
  server.handle = Network().CreateServer(port, Server::kMaxClients, "127.0.0.1");
  if (server.handle < 0) {
    Log("Server creation failed");
  } else {
    server.Msg("Server created!");
  }
  return server.handle;
}

void ServerHandleConnect(Server& server, int socket) {
  ServerClient& record = server.clients[socket];
  record.socketId = socket;
  // IDs count up from 0 and are not given out again when a client leaves, so they differ from the
  // sockets that key the map.
  record.ID = server.userCounter++;
  const double width = eng::TheWorld().SceneWidth(), height = eng::TheWorld().SceneHeight();
  // Starts somewhere in the middle half of the scene: a width of 1280 gives 320 plus up to 640.
  const double x = width / 4 + static_cast<double>(eng::IRandom(static_cast<std::int64_t>(width / 2)));
  record.character = NetworkCharMake(record.charType, x, height / 2);
  server.Msg("CLIENT CONNECTED. ID: " + std::to_string(record.ID) + " SOCKET: " + std::to_string(socket));
  // The list comes first, so the newcomer has been told the IDs before positions refer to them.
  // The others get no new list here, only the newcomer's position.
  SendPlayerList(server, socket, record.ID);
  IntroduceNewcomer(server, record);
}

void ServerHandleMessage(Server& server, int socket, std::span<const std::uint8_t> bytes) {
  auto it = server.clients.find(socket);
  if (it == server.clients.end()) return;
  // One delivery may complete several frames or none; an unfinished one waits in the record's
  // stream for the next delivery.
  const bool followed = it->second.stream.Feed(bytes, [&server, socket](std::span<const std::uint8_t> frame) {
    server.readingFrom = socket;
    NetFrameRead(frame, Server::kBufferBytes, NetRoute::ToServer, server);
    // Outside a read this matches no client, so the message handlers return without acting.
    server.readingFrom = -1;
  });
  // A length that cannot be a frame leaves the rest of the stream unreadable.
  if (!followed) {
    Network().Close(socket);
    // The record owns the stream, so it may be erased only now that Feed has returned. A
    // disconnect event arriving later for this socket finds no record and does nothing.
    ServerHandleDisconnect(server, socket);
  }
}

void ServerHandleDisconnect(Server& server, int socket) {
  auto it = server.clients.find(socket);
  if (it == server.clients.end()) return;
  server.Msg("Client  (" + std::to_string(it->second.ID) + ") disconnected");
  RemoveCharacter(it->second);
  // Erased before the lists are built, or they would still name the leaver.
  server.clients.erase(it);
  // The list is who plays: the others drop the leaver's character by it.
  for (const auto& [s, record] : server.clients) SendPlayerList(server, s, record.ID);
}

void ServerUpdateClients(Server& server, int clientId) {
  const auto bytes = NetFrameSend(server.send.frame);
  for (const auto& [socket, record] : server.clients) {
    if (record.ID != clientId) Network().Send(socket, bytes.data(), bytes.size());
  }
}

void SendPlayerList(Server& server, int socket, int clientId) {
  std::vector<NetPlayerEntry> players;
  for (const auto& [s, record] : server.clients) players.push_back({static_cast<std::uint64_t>(record.ID), record.charType});
  server.send.frame = NetFrame{server.send.bytes};
  // A list that does not fit is not sent at all, rather than sent in part.
  if (!BufferPlayerList(server.send.frame, static_cast<std::uint64_t>(clientId), players)) {
    Log("The player list does not fit a frame");
    return;
  }
  SendFrame(server, socket);
}

Server& ServerCreateDummy() {
  Server& server = eng::Create<Server>(0, 0);
  // The server is returned even if the port could not be opened; its handle is then negative.
  ServerCreate(server, Services().rawServerPort);
  return server;
}

void ServerJoin() {
  if (Server* server = eng::First<Server>()) {
    server->Msg("Attempting to join on the same instance");
    return;
  }
  eng::Create<Client>(0, 0);
}
