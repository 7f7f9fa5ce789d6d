#pragma once
// The game's world with a raw-socket server in it, and clients of the test's own network that
// read what the server sends them.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <functional>
#include <thread>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_reader.h"
#include "ballgame/net/net_stream.h"
#include "ballgame/net_server.h"
#include "engine/net/tcp_network.h"
#include "support/game_sim.h"

namespace rawserver {

// What one test-side client heard from the server, frame by frame.
struct Heard : NetMessageSink {
  std::uint64_t myId = 999;
  std::vector<std::string> kinds;  // of the last player list
  std::vector<std::uint64_t> ids;
  std::vector<std::uint64_t> positionsFrom, outfitsFrom;
  int lastX = -1;
  void OnPlayerList(std::uint64_t me, std::span<const NetPlayerEntry> players) override {
    myId = me;
    kinds.clear();
    ids.clear();
    for (const NetPlayerEntry& p : players) kinds.emplace_back(p.kind), ids.push_back(p.id);
  }
  void OnPosition(std::uint64_t id, int x, int, int, int, int) override {
    positionsFrom.push_back(id);
    lastX = x;
  }
  void OnOutfit(std::uint64_t id, std::string_view) override { outfitsFrom.push_back(id); }
};

struct TestClient {
  explicit TestClient(int s) : socket(s) {}
  int socket = -1;
  bool closed = false;
  NetStream stream;
  Heard heard;
};

// The game's world with a server in it, and clients of the test's own network.
class RawServer : public ::testing::Test {
 protected:
  void SetUp() override {
    sim.Boot();
    // The server ends with its scene: make it where the game stays.
    ASSERT_GE(sim.StepUntilScene(kRoomStart, 300), 0);
    sim.Step(10);
    server = &eng::Create<Server>(0, 0);
    ASSERT_GE(ServerCreate(*server, 0), 0);
    port = eng::TheWorld().services().network().LocalPort(server->handle);
  }
  // Steps the world and polls the clients until `done` (or two seconds).
  bool RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until) {
      sim.Step();
      PollClients();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  void PollClients() {
    net.Poll(queue);
    for (const eng::AsyncEvent& e : queue.Drain()) {
      const int id = static_cast<int>(e.Number("id"));
      for (TestClient& c : clients) {
        if (c.socket != id) continue;
        if (e.Number("type") == static_cast<double>(eng::NetEventType::Disconnect)) c.closed = true;
        if (e.Number("type") == static_cast<double>(eng::NetEventType::Data)) {
          c.stream.Feed(e.data, [&c](std::span<const std::uint8_t> f) {
            NetFrameRead(f, NetStream::kLimit, NetRoute::FromServer, c.heard);
          });
        }
      }
    }
  }
  TestClient& Connect() {
    clients.emplace_back(net.Connect("127.0.0.1", port));
    TestClient& c = clients.back();
    EXPECT_TRUE(RunUntil([&] { return c.heard.myId != 999; }));
    return c;
  }
  static std::vector<std::uint8_t> PositionFrame(int x, int y = 200, int dir = 1, int hSpeed = 2, int vSpeed = -3) {
    NetFrameBuffer<64> f;
    BufferPosition(f.frame, x, y, dir, hSpeed, vSpeed);
    return Bytes(f.frame);
  }
  static std::vector<std::uint8_t> OutfitFrame(std::string_view kind) {
    NetFrameBuffer<64> f;
    BufferOutfit(f.frame, kind);
    return Bytes(f.frame);
  }
  static std::vector<std::uint8_t> Bytes(NetFrame& frame) {
    const auto bytes = NetFrameSend(frame);
    return {bytes.begin(), bytes.end()};
  }
  // What every client heard so far is forgotten.
  void ForgetHeard() {
    for (TestClient& c : clients) c.heard.positionsFrom.clear(), c.heard.outfitsFrom.clear();
  }

  sim::GameSim sim;
  Server* server = nullptr;
  std::uint16_t port = 0;
  eng::TcpNetwork net;
  eng::AsyncQueue queue;
  std::deque<TestClient> clients;
};

}  // namespace rawserver
