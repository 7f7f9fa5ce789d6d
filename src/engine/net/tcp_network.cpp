/*
 * Runs TCP servers and outgoing clients on one asio io_context without blocking the game. Calls
 * such as Connect and Send only start operations; their completion handlers run inside Poll, which
 * then hands the gathered events to the queue, so nothing progresses unless Poll is called
 * regularly. Servers and connections draw ids from one counter and are found through two maps.
 * Handlers hold shared pointers, so an object dropped from its map lives on until its last handler
 * has run, and the closed flag tells that handler to do nothing.
 */
#include "engine/net/tcp_network.h"

#define ASIO_STANDALONE
#include <asio.hpp>

#include <deque>
#include <map>
#include <set>

#include "engine/log.h"

namespace eng {
namespace {

using asio::ip::tcp;

// One frame's worth of completions at most, so a flooding peer cannot hold up a frame.
constexpr int kMaxHandlersPerPoll = 4096;
// A peer that stops reading must not make us buffer without end.
constexpr std::size_t kMaxQueuedWriteBytes = 16u * 1024 * 1024;
constexpr auto kAcceptRetryDelay = std::chrono::milliseconds(100);

struct Connection {
  explicit Connection(asio::io_context& io) : socket(io), connectTimer(io) {}
  int id = 0;
  int server = 0;  // the accepting server, 0 for an outgoing client
  tcp::socket socket;
  asio::steady_timer connectTimer;
  bool connected = false;
  bool closed = false;
  // A retiring connection is already out of the maps but not yet closed; its write handler closes
  // it when the queue is empty.
  bool retiring = false;  // closed by us, still sending what was queued
  std::string ip;
  std::uint16_t port = 0;
  std::vector<std::uint8_t> readBuffer;
  std::deque<std::vector<std::uint8_t>> writes;  // the front one is being written
  std::size_t queuedBytes = 0;
};

struct Server {
  explicit Server(asio::io_context& io) : acceptor(io), retryTimer(io) {}
  int id = 0;
  tcp::acceptor acceptor;
  asio::steady_timer retryTimer;
  int maxClients = 0;
  std::set<int> clients;
  bool closed = false;
};

AsyncEvent NetEvent(NetEventType type, int id) {
  AsyncEvent event;
  event.kind = AsyncKind::Networking;
  event.Set("type", static_cast<double>(type)).Set("id", static_cast<double>(id));
  return event;
}

}  // namespace

struct TcpNetwork::State {
  asio::io_context io;  // first member: outlives every socket and timer below
  TcpOptions options;
  int nextId = 1;
  std::map<int, std::shared_ptr<Connection>> connections;
  std::map<int, std::shared_ptr<Server>> servers;
  std::vector<AsyncEvent> events;

  std::shared_ptr<Connection> NewConnection(int server) {
    auto conn = std::make_shared<Connection>(io);
    conn->id = nextId++;
    conn->server = server;
    conn->readBuffer.resize(options.maxPacketBytes);
    connections[conn->id] = conn;
    return conn;
  }

  // For an accepted peer, "id" names the server and "socket" the connection; for an outgoing
  // client both are the connection's id.
  AsyncEvent PeerEvent(NetEventType type, int id, const Connection& conn) {
    AsyncEvent event = NetEvent(type, id);
    event.Set("socket", static_cast<double>(conn.id)).Set("ip", conn.ip).Set("port", static_cast<double>(conn.port));
    return event;
  }

  // Forgets a connection; `notify` reports a disconnect (the peer left or the link broke).
  void Drop(std::shared_ptr<Connection> conn, bool notify) {
    // Closing the socket makes pending operations finish with errors, and their handlers may come
    // back here; the flag makes those calls harmless. The pointer is taken by value because
    // callers pass the map's own entry, which is erased below.
    if (conn->closed) return;
    conn->closed = true;
    asio::error_code ignored;
    conn->connectTimer.cancel();
    conn->socket.shutdown(tcp::socket::shutdown_both, ignored);
    conn->socket.close(ignored);
    connections.erase(conn->id);
    if (auto it = servers.find(conn->server); it != servers.end()) it->second->clients.erase(conn->id);
    // A link that never connected, or that the game closed itself, gives no disconnect event.
    if (notify && conn->connected && !conn->retiring) {
      events.push_back(PeerEvent(NetEventType::Disconnect, conn->server ? conn->server : conn->id, *conn));
    }
  }

  // Keeps one read going at a time, restarting only after the buffer has been copied into an
  // event. TCP is a byte stream, so one event may hold part of a peer's message or several
  // together, up to the buffer's size.
  void StartRead(const std::shared_ptr<Connection>& conn) {
    conn->socket.async_read_some(asio::buffer(conn->readBuffer),
                                 [this, conn](const asio::error_code& ec, std::size_t size) {
                                   if (conn->closed || conn->retiring) return;
                                   if (ec) {
                                     Drop(conn, true);
                                     return;
                                   }
                                   AsyncEvent event = NetEvent(NetEventType::Data, conn->id);
                                   event.Set("size", static_cast<double>(size));
                                   event.data.assign(conn->readBuffer.begin(), conn->readBuffer.begin() + size);
                                   events.push_back(std::move(event));
                                   StartRead(conn);
                                 });
  }

  // Writes the queue one block at a time, since overlapping async_write calls on a socket could
  // mix their bytes. Asio does not copy the block, so it must stay at the front until its handler
  // runs; adding to the back of a deque leaves it in place.
  void StartWrite(const std::shared_ptr<Connection>& conn) {
    asio::async_write(conn->socket, asio::buffer(conn->writes.front()),
                      [this, conn](const asio::error_code& ec, std::size_t) {
                        if (conn->closed) return;
                        if (ec) {
                          Drop(conn, true);
                          return;
                        }
                        conn->queuedBytes -= conn->writes.front().size();
                        conn->writes.pop_front();
                        if (!conn->writes.empty()) {
                          StartWrite(conn);
                        } else if (conn->retiring) {
                          Drop(conn, false);
                        }
                      });
  }

  void Accept(const std::shared_ptr<Server>& server) {
    server->acceptor.async_accept([this, server](const asio::error_code& ec, tcp::socket socket) {
      if (server->closed) return;
      if (ec) {
        // Out of descriptors and the like: try again later rather than spin.
        LogWrite("tcp: accept failed: " + ec.message());
        server->retryTimer.expires_after(kAcceptRetryDelay);
        server->retryTimer.async_wait([this, server](const asio::error_code& waitError) {
          if (!waitError && !server->closed) Accept(server);
        });
        return;
      }
      // A full server still accepts and then closes the socket, so the caller is turned away
      // instead of waiting in the backlog.
      if (static_cast<int>(server->clients.size()) >= server->maxClients) {
        asio::error_code ignored;
        socket.close(ignored);
        LogWrite("tcp: server " + std::to_string(server->id) + " is full, connection refused");
      } else {
        Admit(*server, std::move(socket));
      }
      Accept(server);
    });
  }

  void Admit(Server& server, tcp::socket socket) {
    auto conn = NewConnection(server.id);
    conn->socket = std::move(socket);
    asio::error_code ec;
    auto remote = conn->socket.remote_endpoint(ec);
    // If the peer has already gone, the address stays empty and the port 0; the read started below
    // then reports the loss.
    if (!ec) {
      conn->ip = remote.address().to_string();
      conn->port = remote.port();
    }
    conn->socket.set_option(tcp::no_delay(true), ec);
    conn->connected = true;
    server.clients.insert(conn->id);
    events.push_back(PeerEvent(NetEventType::Connect, server.id, *conn));
    StartRead(conn);
  }

  // Reports the outcome of Connect exactly once, time-outs included. A connection the game closed
  // while it was pending gives no event.
  void ConnectFinished(const std::shared_ptr<Connection>& conn, const asio::error_code& ec) {
    if (conn->closed) return;
    conn->connectTimer.cancel();
    AsyncEvent event = PeerEvent(NetEventType::NonBlockingConnect, conn->id, *conn);
    event.Set("succeeded", ec ? 0.0 : 1.0);
    events.push_back(std::move(event));
    if (ec) {
      LogWrite("tcp: connect to " + conn->ip + ":" + std::to_string(conn->port) + " failed: " + ec.message());
      Drop(conn, false);
      return;
    }
    asio::error_code ignored;
    conn->socket.set_option(tcp::no_delay(true), ignored);
    conn->connected = true;
    StartRead(conn);
  }

  // A closed socket still delivers the bytes queued before the close.
  void Retire(std::shared_ptr<Connection> conn) {
    // This also covers a connection still being set up, because Send queues nothing before it is
    // connected.
    if (conn->writes.empty()) {
      Drop(conn, false);
      return;
    }
    conn->retiring = true;
    // From here Send, IsConnected and Close no longer know the id. The pending write handler keeps
    // the connection alive until its queue is sent.
    connections.erase(conn->id);
    if (auto it = servers.find(conn->server); it != servers.end()) it->second->clients.erase(conn->id);
  }

  // Connected clients are dropped at once, without sending their queued bytes and without
  // disconnect events. The loop walks a copy of the set because Drop erases from the original.
  void CloseServer(std::shared_ptr<Server> server) {
    server->closed = true;
    asio::error_code ignored;
    server->retryTimer.cancel();
    server->acceptor.close(ignored);
    for (int client : std::set<int>(server->clients)) {
      if (auto it = connections.find(client); it != connections.end()) Drop(it->second, false);
    }
    servers.erase(server->id);
  }
};

TcpNetwork::TcpNetwork(TcpOptions options) : state_(std::make_unique<State>()) {
  // A read into an empty buffer completes at once with no bytes, so reading would repeat without
  // end.
  if (options.maxPacketBytes == 0) options.maxPacketBytes = 1;
  state_->options = options;
}

// Applies to later Connect calls; a timer already running keeps its own time.
void TcpNetwork::SetConnectTimeout(std::chrono::milliseconds timeout) { state_->options.connectTimeout = timeout; }

std::chrono::milliseconds TcpNetwork::ConnectTimeout() const { return state_->options.connectTimeout; }

TcpNetwork::~TcpNetwork() {
  // Both loops walk copies, as closing erases from the maps. Servers go first and take their
  // clients along, leaving only outgoing connections for the second loop.
  for (auto& [id, server] : std::map(state_->servers)) state_->CloseServer(server);
  for (auto& [id, conn] : std::map(state_->connections)) state_->Drop(conn, false);
  // Let the cancelled operations finish so they release what they hold.
  state_->io.restart();
  state_->io.poll();
}

int TcpNetwork::CreateServer(std::uint16_t port, int maxClients, const std::string& bindAddress) {
  asio::error_code ec;
  const auto address = asio::ip::make_address(bindAddress, ec);
  if (ec || maxClients < 1) {
    LogWrite("tcp: cannot create a server on '" + bindAddress + "' for " + std::to_string(maxClients) + " clients");
    return -1;
  }
  auto server = std::make_shared<Server>(state_->io);
  const tcp::endpoint endpoint(address, port);
  server->acceptor.open(endpoint.protocol(), ec);
  // Each step runs only if the ones before it succeeded, so the check below reports the first
  // error.
  if (!ec) server->acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
  if (!ec) server->acceptor.bind(endpoint, ec);
  if (!ec) server->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    LogWrite("tcp: cannot listen on " + bindAddress + ":" + std::to_string(port) + ": " + ec.message());
    return -1;
  }
  server->id = state_->nextId++;
  server->maxClients = maxClients;
  state_->servers[server->id] = server;
  state_->Accept(server);
  return server->id;
}

// Takes a numeric address only and does no name lookup. The returned id can be passed to Close
// right away, but Send refuses it until the connect event reports success.
int TcpNetwork::Connect(const std::string& address, std::uint16_t port) {
  asio::error_code ec;
  const auto ip = asio::ip::make_address(address, ec);
  if (ec) {
    LogWrite("tcp: not a numeric address: '" + address + "'");
    return -1;
  }
  auto conn = state_->NewConnection(0);
  conn->ip = ip.to_string();
  conn->port = port;
  State* state = state_.get();
  conn->socket.async_connect(tcp::endpoint(ip, port),
                             [state, conn](const asio::error_code& error) { state->ConnectFinished(conn, error); });
  conn->connectTimer.expires_after(state_->options.connectTimeout);
  conn->connectTimer.async_wait([conn](const asio::error_code& error) {
    // Closing the socket makes the pending connect finish with an error.
    if (error || conn->closed || conn->connected) return;
    asio::error_code ignored;
    conn->socket.close(ignored);
  });
  return conn->id;
}

// True means the bytes were queued, not that the peer has them. They are copied, so the caller may
// reuse its buffer at once. With 16777000 bytes waiting, 216 more reach the cap exactly and are
// taken; 217 are refused.
bool TcpNetwork::Send(int socket, const std::uint8_t* bytes, std::size_t size) {
  auto it = state_->connections.find(socket);
  if (it == state_->connections.end() || !it->second->connected) {
    LogWrite("tcp: send on unknown or unconnected socket " + std::to_string(socket));
    return false;
  }
  Connection& conn = *it->second;
  if (size == 0) return true;
  if (bytes == nullptr || conn.queuedBytes + size > kMaxQueuedWriteBytes) {
    LogWrite("tcp: send of " + std::to_string(size) + " bytes refused on socket " + std::to_string(socket));
    return false;
  }
  conn.writes.emplace_back(bytes, bytes + size);
  conn.queuedBytes += size;
  // A longer queue already has a write under way, whose handler will reach this block.
  if (conn.writes.size() == 1) state_->StartWrite(it->second);
  return true;
}

bool TcpNetwork::Send(int socket, const std::vector<std::uint8_t>& bytes) {
  return Send(socket, bytes.data(), bytes.size());
}

bool TcpNetwork::Close(int socket) {
  // Ids are shared between both maps, so a number matches a server or a connection, not both.
  if (auto it = state_->servers.find(socket); it != state_->servers.end()) {
    state_->CloseServer(it->second);
    return true;
  }
  if (auto it = state_->connections.find(socket); it != state_->connections.end()) {
    state_->Retire(it->second);
    return true;
  }
  LogWrite("tcp: close of unknown socket " + std::to_string(socket));
  return false;
}

bool TcpNetwork::IsConnected(int socket) const {
  auto it = state_->connections.find(socket);
  return it != state_->connections.end() && it->second->connected;
}

std::uint16_t TcpNetwork::LocalPort(int server) const {
  auto it = state_->servers.find(server);
  if (it == state_->servers.end()) return 0;
  asio::error_code ec;
  auto endpoint = it->second->acceptor.local_endpoint(ec);
  return ec ? 0 : endpoint.port();
}

void TcpNetwork::Poll(AsyncQueue& queue) {
  // An io_context stops when it runs out of work and would then run no handlers, so it is
  // restarted before each round. Handlers beyond the limit wait for the next Poll.
  state_->io.restart();
  int handled = 0;
  while (handled < kMaxHandlersPerPoll && state_->io.poll_one() > 0) ++handled;
  for (AsyncEvent& event : state_->events) queue.Push(std::move(event));
  state_->events.clear();
}

}  // namespace eng
