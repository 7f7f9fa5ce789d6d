/*
 * Relays lobbies and packets between processes that connect over loopback TCP. Pump turns network
 * events into sessions keyed by socket and feeds arriving bytes through each session's stream;
 * whole messages go to Handle, which passes them to the method for their op, and answers leave
 * through Reply. A session must say hello before its other messages count. The session's lobby id
 * and the lobby's member list describe the same fact from two sides, so Create, Join and Leave
 * change both.
 */
#include "engine/bridges/steam_broker.h"

#include <algorithm>

#include "engine/log.h"

namespace eng {

using broker::Message;
using broker::Op;

// The server is created from network_, which is declared before server_ and so is already built
// here.
SteamBroker::SteamBroker(std::uint16_t port) : server_(network_.CreateServer(port, kMaxConnections, "127.0.0.1")) {
  if (!Ok()) LogWrite("steam broker: cannot listen on 127.0.0.1:" + std::to_string(port));
}

std::uint16_t SteamBroker::Port() const { return network_.LocalPort(server_); }

void SteamBroker::Pump() {
  network_.Poll(events_);
  for (const AsyncEvent& event : events_.Drain()) {
    // Prefers the "socket" field and falls back to "id"; the Data case reads "id" directly, as the
    // sender.
    const int socket = static_cast<int>(event.Number("socket", event.Number("id")));
    switch (static_cast<NetEventType>(static_cast<int>(event.Number("type")))) {
      // Indexing the map is enough to create a session; its user stays 0 until the hello.
      case NetEventType::Connect: sessions_[socket]; break;
      case NetEventType::Disconnect: Drop(socket); break;
      case NetEventType::Data: {
        const int from = static_cast<int>(event.Number("id"));
        auto it = sessions_.find(from);
        // Events are drained as a batch, so data may still follow for a socket dropped earlier in
        // the same loop.
        if (it == sessions_.end()) break;
        const bool followed = it->second.stream.Feed(event.data, [&](const Message& m) { Handle(from, m); });
        if (!followed) {
          LogWrite("steam broker: a connection sent what is not a message; closed");
          network_.Close(from);
          // Dropping at once lets the lobby hear of the departure now; a later Disconnect for this
          // socket would find no session and do nothing.
          Drop(from);
        }
        break;
      }
      case NetEventType::NonBlockingConnect: break;
    }
  }
}

void SteamBroker::Handle(int socket, const Message& message) {
  auto it = sessions_.find(socket);
  if (it == sessions_.end()) return;
  Session& session = it->second;
  // Hello is let through ahead of the user check because it is what sets the user.
  if (message.op == Op::Hello) return Hello(socket, session, message);
  if (session.user == 0) return;  // nothing counts before the hello
  switch (message.op) {
    case Op::Create: Create(socket, session, message.count); break;
    case Op::Join: Join(socket, session, message.id); break;
    case Op::Leave: Leave(session); break;
    case Op::Send: Forward(session, message.id, message.bytes); break;
    default: break;  // the broker's own messages mean nothing coming in
  }
}

void SteamBroker::Hello(int socket, Session& session, const Message& message) {
  // Id 0 means "no user yet", and one user may hold only one connection, which SocketOf relies on.
  // A refused connection stays open.
  if (session.user != 0 || message.id == 0 || SocketOf(message.id) >= 0) {
    LogWrite("steam broker: a second hello, or a user already here, is refused");
    return;
  }
  session.user = message.id;
  session.inviter = message.other;
  session.persona = message.text;
  // If the inviter already has a lobby the newcomer is asked to join it now; otherwise Create asks
  // when the inviter opens one.
  auto inviter = sessions_.find(SocketOf(session.inviter));
  if (inviter != sessions_.end() && inviter->second.lobby != 0) {
    Reply(socket, broker::Say(Op::JoinRequested, inviter->second.lobby));
  }
}

void SteamBroker::Create(int socket, Session& session, int maxMembers) {
  // Leaving first keeps a user in at most one lobby.
  Leave(session);
  const SteamId id = nextLobby_++;
  lobbies_[id] = Lobby{session.user, maxMembers, {session.user}};
  session.lobby = id;
  Reply(socket, broker::SayResult(Op::Created, id, true));
  TellMembers(id);
  // Catches invited users who said hello before this lobby existed; those already in a lobby are
  // left alone.
  for (auto& [other, invited] : sessions_) {
    if (invited.inviter == session.user && invited.lobby == 0) Reply(other, broker::Say(Op::JoinRequested, id));
  }
}

void SteamBroker::Join(int socket, Session& session, SteamId lobby) {
  auto it = lobbies_.find(lobby);
  if (session.lobby == lobby && it != lobbies_.end()) {
    Reply(socket, broker::SayResult(Op::Joined, lobby, true));
    return;
  }
  // A lobby with maxMembers 2 and two members refuses a third (2 >= 2). The test comes before
  // Leave, so a failed join keeps the user in the current lobby.
  if (it == lobbies_.end() || static_cast<int>(it->second.members.size()) >= it->second.maxMembers) {
    Reply(socket, broker::SayResult(Op::Joined, lobby, false));
    return;
  }
  // This may erase the old lobby, but `it` stays valid: it names a different lobby, and erasing
  // from a std::map invalidates only the erased element.
  Leave(session);
  it->second.members.push_back(session.user);
  session.lobby = lobby;
  // The member list goes out first, so the others know the newcomer before its first packet.
  TellMembers(lobby);
  Reply(socket, broker::SayResult(Op::Joined, lobby, true));
}

void SteamBroker::Leave(Session& session) {
  auto it = lobbies_.find(session.lobby);
  session.lobby = 0;
  if (it == lobbies_.end()) return;
  Lobby& lobby = it->second;
  std::erase(lobby.members, session.user);
  // An empty lobby is removed at once, so the owner handover below can rely on a first member.
  if (lobby.members.empty()) {
    lobbies_.erase(it);
    return;
  }
  // Members are kept in join order, so ownership passes to the longest-standing one.
  if (lobby.owner == session.user) lobby.owner = lobby.members.front();
  TellMembers(it->first);
}

void SteamBroker::Forward(const Session& from, SteamId to, const std::vector<std::uint8_t>& bytes) {
  auto recipient = sessions_.find(SocketOf(to));
  // The zero test matters: two users in no lobby would otherwise compare equal (0 == 0) and reach
  // each other.
  if (recipient == sessions_.end() || from.lobby == 0 || recipient->second.lobby != from.lobby) return;
  Reply(recipient->first, broker::SayBytes(Op::Packet, from.user, bytes));
}

// The id must be a live lobby, since at() throws otherwise. Three members mean three lists and
// nine persona messages.
void SteamBroker::TellMembers(SteamId id) {
  const Lobby& lobby = lobbies_.at(id);
  Message list = broker::Say(Op::Members, id);
  list.other = lobby.owner;
  list.members = lobby.members;
  for (SteamId member : lobby.members) {
    const int socket = SocketOf(member);
    Reply(socket, list);
    for (SteamId named : lobby.members) {
      auto session = sessions_.find(SocketOf(named));
      if (session != sessions_.end()) Reply(socket, broker::SayText(Op::Persona, named, session->second.persona));
    }
  }
}

void SteamBroker::Reply(int socket, const Message& message) {
  if (socket < 0) return;
  const std::vector<std::uint8_t> bytes = broker::Encode(message);
  if (!bytes.empty()) network_.Send(socket, bytes);
}

int SteamBroker::SocketOf(SteamId user) const {
  // Without this, looking up 0 would match a connection that has not said hello.
  if (user == 0) return -1;
  for (const auto& [socket, session] : sessions_) {
    if (session.user == user) return socket;
  }
  return -1;
}

void SteamBroker::Drop(int socket) {
  auto it = sessions_.find(socket);
  if (it == sessions_.end()) return;
  // Leave works on the session, so it has to run before the erase destroys it.
  Leave(it->second);
  sessions_.erase(it);
}

}  // namespace eng
