/*
 * Runs the TCP layer over loopback and checks the events it reports for connecting, data, closing,
 * limits and timeouts. Calls such as Connect and Send return at once, and their outcome shows up
 * later as events gathered by a PollLoop, which the helpers search by type and id. Most tests
 * start from Linked, whose WaitLinked must succeed before the server's socket for the client is
 * known. Server and client share one TcpNetwork, so ids tell the two ends apart.
 */
#include "engine/net/tcp_network.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/support/poll_loop.h"

namespace {

using eng::AsyncEvent;
using eng::NetEventType;
using test_support::PollLoop;

constexpr const char* kLoopback = "127.0.0.1";

// Event fields are read as numbers, so the enum is cast to double before comparing.
bool IsEvent(const AsyncEvent& e, NetEventType type, int id) {
  return e.kind == eng::AsyncKind::Networking && e.Number("type") == static_cast<double>(type) &&
         e.Number("id") == id;
}

// Returns the earliest match, or null if there is none yet. The pointer refers to the loop's own
// event, not to a copy.
const AsyncEvent* Find(PollLoop& loop, NetEventType type, int id) {
  for (const AsyncEvent& e : loop.events())
    if (IsEvent(e, type, id)) return &e;
  return nullptr;
}

// Used where a repeat would be a failure, which Find alone would not show.
int Count(PollLoop& loop, NetEventType type, int id) {
  int n = 0;
  for (const AsyncEvent& e : loop.events()) n += IsEvent(e, type, id) ? 1 : 0;
  return n;
}

// Every byte received on `socket` so far, in order.
std::string Received(PollLoop& loop, int socket) {
  std::string bytes;
  // TCP keeps no message borders, so two sends may arrive as one event or several; joining the
  // events in order gives a result that does not depend on the split.
  for (const AsyncEvent& e : loop.events())
    if (IsEvent(e, NetEventType::Data, socket)) bytes.append(e.data.begin(), e.data.end());
  return bytes;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A server and one client that have seen each other connect.
struct Linked {
  explicit Linked(eng::TcpOptions options = {}, int maxClients = 4) : net(options), loop({&net}) {
    // Port 0 asks the system for a free port, so the real number has to be read back before the
    // client can connect.
    server = net.CreateServer(0, maxClients);
    port = net.LocalPort(server);
    client = net.Connect(kLoopback, port);
  }
  bool WaitLinked() {
    // The two ends learn of the connection in separate events that may come in either order, so
    // both are awaited.
    bool ok = loop.RunUntil([&] {
      return Find(loop, NetEventType::NonBlockingConnect, client) && Find(loop, NetEventType::Connect, server);
    });
    // The Connect event is filed under the listening server's id and names the new connection in
    // its "socket" field. If the wait fails, serverSide stays -1.
    if (ok) serverSide = static_cast<int>(Find(loop, NetEventType::Connect, server)->Number("socket"));
    return ok;
  }
  // The loop is given a pointer to net, so net must be declared first.
  eng::TcpNetwork net;
  PollLoop loop;
  int server = -1;
  std::uint16_t port = 0;
  int client = -1;
  int serverSide = -1;  // the server's socket for this client
};

TEST(TcpNetwork, ConnectIsReportedToBothSides) {
  Linked link;
  ASSERT_GT(link.server, 0);
  ASSERT_NE(link.port, 0);
  ASSERT_GT(link.client, 0);
  ASSERT_TRUE(link.WaitLinked());

  const AsyncEvent& clientSide = *Find(link.loop, NetEventType::NonBlockingConnect, link.client);
  EXPECT_EQ(clientSide.Number("succeeded"), 1);
  EXPECT_EQ(clientSide.Number("socket"), link.client);
  EXPECT_EQ(clientSide.Number("port"), link.port);
  const AsyncEvent& serverSide = *Find(link.loop, NetEventType::Connect, link.server);
  EXPECT_EQ(serverSide.Text("ip"), kLoopback);
  // One connection has two ids here, one for each end.
  EXPECT_NE(link.serverSide, link.client);
  EXPECT_TRUE(link.net.IsConnected(link.client));
  EXPECT_TRUE(link.net.IsConnected(link.serverSide));
}

TEST(TcpNetwork, DataArrivesIntactBothWaysAndLargePayloadsAreSplitWithinTheLimit) {
  eng::TcpOptions options;
  options.maxPacketBytes = 1000;
  Linked link(options);
  ASSERT_TRUE(link.WaitLinked());

  std::vector<std::uint8_t> large(300 * 1000 + 17);
  // The i / 251 term shifts the pattern from block to block. Bytes 1000 apart differ by 91 or 92
  // modulo 256, so swapped, lost or repeated packets of 1000 bytes would change the result.
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  ASSERT_TRUE(link.net.Send(link.client, Bytes("hello")));
  ASSERT_TRUE(link.net.Send(link.client, Bytes(" world")));
  ASSERT_TRUE(link.net.Send(link.serverSide, large));

  // The wait is for byte totals, 11 for the two short texts together, since the number of events
  // is not fixed.
  ASSERT_TRUE(link.loop.RunUntil([&] {
    return Received(link.loop, link.serverSide).size() == 11 && Received(link.loop, link.client).size() == large.size();
  }));
  EXPECT_EQ(Received(link.loop, link.serverSide), "hello world");
  EXPECT_EQ(Received(link.loop, link.client), std::string(large.begin(), large.end()));
  // With 300017 bytes and at most 1000 in a packet there must be at least 301 events.
  EXPECT_GT(Count(link.loop, NetEventType::Data, link.client), 1);
  for (const AsyncEvent& e : link.loop.events()) {
    // Connect events are in the same list and carry no payload to measure.
    if (e.Number("type") != static_cast<double>(NetEventType::Data)) continue;
    EXPECT_LE(e.data.size(), options.maxPacketBytes);
    EXPECT_EQ(e.Number("size"), static_cast<double>(e.data.size()));
  }
}

struct DisconnectCase {
  const char* name;
  bool clientCloses;
};

class TcpDisconnect : public ::testing::TestWithParam<DisconnectCase> {};

TEST_P(TcpDisconnect, PeerSeesOneDisconnectAfterTheLastBytes) {
  Linked link;
  ASSERT_TRUE(link.WaitLinked());
  const bool clientCloses = GetParam().clientCloses;
  const int closer = clientCloses ? link.client : link.serverSide;
  const int peer = clientCloses ? link.serverSide : link.client;
  // A client that closes is reported under the server's id, while a server-side close is reported
  // under the client's own id. In both cases the "socket" field names the peer's end.
  const int peerEventId = clientCloses ? link.server : link.client;

  // The last words and the close happen in the same frame.
  ASSERT_TRUE(link.net.Send(closer, Bytes("bye")));
  ASSERT_TRUE(link.net.Close(closer));
  EXPECT_FALSE(link.net.IsConnected(closer));
  // Closing takes effect for the caller at once, even though "bye" may still be on its way.
  EXPECT_FALSE(link.net.Send(closer, Bytes("late")));

  ASSERT_TRUE(link.loop.RunUntil([&] { return Find(link.loop, NetEventType::Disconnect, peerEventId) != nullptr; }));
  // Some further frames give a second, wrong Disconnect the chance to appear before the count is
  // taken.
  link.loop.RunFrames(20);
  EXPECT_EQ(Received(link.loop, peer), "bye");
  EXPECT_EQ(Count(link.loop, NetEventType::Disconnect, peerEventId), 1);
  EXPECT_EQ(Find(link.loop, NetEventType::Disconnect, peerEventId)->Number("socket"), peer);
  // The side that closed gets no Disconnect of its own.
  EXPECT_EQ(Find(link.loop, NetEventType::Disconnect, clientCloses ? link.client : link.server), nullptr);
  EXPECT_FALSE(link.net.IsConnected(peer));

  // The data came before the disconnect.
  auto& events = link.loop.events();
  auto data = std::find_if(events.begin(), events.end(),
                           [&](const AsyncEvent& e) { return IsEvent(e, NetEventType::Data, peer); });
  auto gone = std::find_if(events.begin(), events.end(),
                           [&](const AsyncEvent& e) { return IsEvent(e, NetEventType::Disconnect, peerEventId); });
  // Both searches are known to succeed by now, so comparing the iterators compares positions in
  // the event list.
  EXPECT_LT(data, gone);
}

// The case name becomes the end of the test name, so it must be unique and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(EitherSide, TcpDisconnect,
                         ::testing::Values(DisconnectCase{"ClientCloses", true}, DisconnectCase{"ServerCloses", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TcpNetwork, ClosingTheServerDisconnectsItsClients) {
  Linked link;
  ASSERT_TRUE(link.WaitLinked());
  ASSERT_TRUE(link.net.Close(link.server));
  // A closed server has no port any more, which reads as 0.
  EXPECT_EQ(link.net.LocalPort(link.server), 0);
  // Closing the listener also closes the connections it accepted.
  EXPECT_FALSE(link.net.IsConnected(link.serverSide));
  ASSERT_TRUE(link.loop.RunUntil([&] { return Find(link.loop, NetEventType::Disconnect, link.client) != nullptr; }));
}

TEST(TcpNetwork, ServerBeyondItsClientLimitDropsTheNewcomer) {
  // A limit of one, which the linked client already uses up.
  Linked link({}, 1);
  ASSERT_TRUE(link.WaitLinked());
  const int second = link.net.Connect(kLoopback, link.port);
  // The system can finish the handshake before the server turns the newcomer away, so the refusal
  // shows up as a Disconnect and not as a failed connect.
  ASSERT_TRUE(link.loop.RunUntil([&] { return Find(link.loop, NetEventType::Disconnect, second) != nullptr; }));
  link.loop.RunFrames(20);

  // The newcomer must not be announced to the server's side.
  EXPECT_EQ(Count(link.loop, NetEventType::Connect, link.server), 1);
  EXPECT_TRUE(link.net.IsConnected(link.client));
  EXPECT_FALSE(link.net.IsConnected(second));
  // The first client still talks to the server.
  ASSERT_TRUE(link.net.Send(link.client, Bytes("still here")));
  ASSERT_TRUE(link.loop.RunUntil([&] { return Received(link.loop, link.serverSide) == "still here"; }));
}

TEST(TcpNetwork, ConnectToAClosedPortFailsWithAnEvent) {
  eng::TcpNetwork net;
  PollLoop loop({&net});
  // A listener opened and closed again yields a port number with nobody behind it.
  const int probe = net.CreateServer(0, 1);
  const std::uint16_t port = net.LocalPort(probe);
  ASSERT_NE(port, 0);
  ASSERT_TRUE(net.Close(probe));

  const int client = net.Connect(kLoopback, port);
  // The id is valid even though the connect will fail; the failure comes later, as an event with
  // "succeeded" at 0.
  ASSERT_GT(client, 0);
  ASSERT_TRUE(loop.RunUntil([&] { return Find(loop, NetEventType::NonBlockingConnect, client) != nullptr; }));
  EXPECT_EQ(Find(loop, NetEventType::NonBlockingConnect, client)->Number("succeeded"), 0);
  EXPECT_FALSE(net.IsConnected(client));
  EXPECT_FALSE(net.Send(client, Bytes("x")));
}

// A listener whose accept queue is full drops further handshakes, so a connect hangs.
class FullListener {
 public:
  // If a step fails, port_ stays 0, which the test checks for; the destructor closes whatever
  // socket was opened.
  FullListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The port in the address is 0, so bind picks a free one, and getsockname must follow to write
    // that number back into the address. The backlog of 0 asks for the shortest queue.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd_, 0) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
  }
  ~FullListener() {
    if (fd_ >= 0) ::close(fd_);
  }
  std::uint16_t port() const { return port_; }

 private:
  int fd_ = -1;
  std::uint16_t port_ = 0;
};

TEST(TcpNetwork, ConnectThatGetsNoAnswerTimesOut) {
  eng::TcpOptions options;
  options.connectTimeout = std::chrono::milliseconds(200);
  eng::TcpNetwork net(options);
  PollLoop loop({&net});
  FullListener listener;
  ASSERT_NE(listener.port(), 0);

  // This connection is never accepted, so it stays in the queue and leaves no room for the next
  // one.
  const int filler = net.Connect(kLoopback, listener.port());
  ASSERT_TRUE(loop.RunUntil([&] { return Find(loop, NetEventType::NonBlockingConnect, filler) != nullptr; }));
  const int hanging = net.Connect(kLoopback, listener.port());
  // Here the event comes from the 200 ms limit, as nothing answers the handshake.
  ASSERT_TRUE(loop.RunUntil([&] { return Find(loop, NetEventType::NonBlockingConnect, hanging) != nullptr; }));
  EXPECT_EQ(Find(loop, NetEventType::NonBlockingConnect, hanging)->Number("succeeded"), 0);
  EXPECT_FALSE(net.IsConnected(hanging));
}

TEST(TcpNetwork, BadIdsAndAddressesFailCleanlyWithALogLine) {
  std::vector<std::string> lines;
  auto previous = eng::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  eng::TcpNetwork net;
  EXPECT_FALSE(net.Send(999, Bytes("x")));
  EXPECT_FALSE(net.Close(999));
  EXPECT_FALSE(net.IsConnected(999));
  EXPECT_EQ(net.LocalPort(999), 0);
  EXPECT_EQ(net.Connect("not an address", 80), -1);
  EXPECT_EQ(net.CreateServer(0, 0), -1);
  EXPECT_EQ(net.CreateServer(0, 4, "nowhere"), -1);
  eng::SetLogSink(previous);
  // Seven calls but five lines: this fits one line each for Send, Close, Connect and the two
  // CreateServer calls, with the two queries staying silent.
  EXPECT_EQ(lines.size(), 5u);
}

}  // namespace
