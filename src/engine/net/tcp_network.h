#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async.h"

namespace eng {

// Values of the "type" field of a networking event.
enum class NetEventType { Connect = 1, Disconnect = 2, Data = 3, NonBlockingConnect = 4 };

struct TcpOptions {
  std::size_t maxPacketBytes = 64 * 1024;  // largest payload of one data event
  std::chrono::milliseconds connectTimeout{4000};
};

// TCP servers and clients whose results arrive as AsyncKind::Networking events.
//
// Every socket (server, accepted client, outgoing client) has an id above 0. Fields:
//  - connect (server side): "id" server, "socket" the new client, "ip", "port"
//  - non-blocking connect (client side): "id" and "socket" the client, "succeeded" 1/0,
//    "ip", "port"; a failed or timed-out connect also closes the socket
//  - data: "id" the socket that received, "size", payload in AsyncEvent::data
//  - disconnect: "id" the server (or the client itself), "socket" the closed client
// All work happens inside Poll on the caller's thread; nothing blocks.
class TcpNetwork : public AsyncSource {
 public:
  explicit TcpNetwork(TcpOptions options = {});
  ~TcpNetwork() override;
  TcpNetwork(const TcpNetwork&) = delete;
  TcpNetwork& operator=(const TcpNetwork&) = delete;

  // Port 0 picks a free port (see LocalPort). Returns the server's id, or -1.
  int CreateServer(std::uint16_t port, int maxClients, const std::string& bindAddress = "127.0.0.1");
  // Starts a connection to a numeric address; the outcome arrives as a non-blocking
  // connect event. Returns the socket id, or -1 when it cannot even start.
  int Connect(const std::string& address, std::uint16_t port);
  // Queues bytes on a connected socket; false for an unknown or unconnected socket.
  bool Send(int socket, const std::uint8_t* bytes, std::size_t size);
  bool Send(int socket, const std::vector<std::uint8_t>& bytes);
  // Closes a socket without an event for this side; bytes already queued still go out.
  // A server takes its clients with it.
  bool Close(int socket);

  // How long later connects wait for an answer; connects already started keep theirs.
  void SetConnectTimeout(std::chrono::milliseconds timeout);
  std::chrono::milliseconds ConnectTimeout() const;

  bool IsConnected(int socket) const;
  // The port a server listens on, or 0 for an unknown id.
  std::uint16_t LocalPort(int server) const;

  void Poll(AsyncQueue& queue) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace eng
