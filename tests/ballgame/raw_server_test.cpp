// The raw-socket server with real loopback clients: ids, the player list, relays, framing.
#include "ballgame/net_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

#include "ballgame/client.h"
#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_reader.h"
#include "ballgame/net/net_stream.h"
#include "ballgame/raw_server.h"
#include "combat/pig/player_rig.h"
#include "engine/net/tcp_network.h"
#include "support/game_sim.h"

namespace {

using rawserver::RawServer;
using rawserver::TestClient;

// The list is built from what the server holds when a client joins, so the outfit change has to be
// in before the third one connects.
TEST_F(RawServer, TheThirdClientIsTwoAndItsListNamesAllThree) {
  Connect();
  TestClient& second = Connect();
  net.Send(second.socket, OutfitFrame("ladyWolf"));
  // The first client hearing the outfit proves that the server has handled it. Without this wait
  // the third list could still name "basicWolf" for the second client.
  ASSERT_TRUE(RunUntil([&] { return clients[0].heard.outfitsFrom.size() == 1; }));
  TestClient& third = Connect();
  EXPECT_EQ(third.heard.myId, 2u);
  EXPECT_EQ(third.heard.kinds, (std::vector<std::string>{"basicWolf", "ladyWolf", "basicWolf"}));
  EXPECT_TRUE(second.heard.outfitsFrom.empty()) << "nothing is relayed back to its sender";
}

TEST_F(RawServer, APositionReachesEveryOtherClientWithTheSendersIdAndSplitOrMergedFramesAllCount) {
  TestClient& first = Connect();
  Connect();
  Connect();
  // Where the last newcomer stands reaches the two before it; then only what follows counts.
  ASSERT_TRUE(RunUntil([&] { return first.heard.positionsFrom.size() == 2 && clients[1].heard.positionsFrom.size() == 2; }));
  // From here the counts start at zero, so the three positions sent below must give exactly three
  // entries.
  ForgetHeard();
  // Two frames in one delivery, then one frame a byte at a time.
  std::vector<std::uint8_t> merged = PositionFrame(10);
  const auto next = PositionFrame(20);
  // One send carries both frames, so the server has to cut them apart by their lengths.
  merged.insert(merged.end(), next.begin(), next.end());
  net.Send(first.socket, merged);
  // Stepping after each byte makes the server meet the frame incomplete, even with half of its
  // length field. It must keep the bytes until the rest arrives.
  for (std::uint8_t byte : PositionFrame(30)) {
    net.Send(first.socket, &byte, 1);
    sim.Step();
    PollClients();
  }
  ASSERT_TRUE(RunUntil([&] { return clients[1].heard.positionsFrom.size() == 3 && clients[2].heard.positionsFrom.size() == 3; }));
  for (int i : {1, 2}) {
    // Three zeros are the sender's id once for each of 10, 20 and 30. A last x of 30 shows that
    // the order was kept.
    EXPECT_EQ(clients[static_cast<std::size_t>(i)].heard.positionsFrom, (std::vector<std::uint64_t>{0, 0, 0}));
    EXPECT_EQ(clients[static_cast<std::size_t>(i)].heard.lastX, 30);
  }
  EXPECT_TRUE(first.heard.positionsFrom.empty());
  // The server also moves its own copy of the character, besides relaying the frame.
  EXPECT_EQ(server->clients.begin()->second.character->x, 30);
}

TEST_F(RawServer, ALengthThatCannotBeAFrameClosesTheConnection) {
  // The low byte comes first: {2, 0} reads as 2 and {0x01, 0x02} as 1 + 2 * 256 = 513. Nothing
  // follows the two bytes, so the length alone must close the connection.
  for (const std::vector<std::uint8_t>& bad : {std::vector<std::uint8_t>{2, 0}, std::vector<std::uint8_t>{0x01, 0x02}}) {
    TestClient& c = Connect();
    const std::size_t before = server->clients.size();
    net.Send(c.socket, bad);
    ASSERT_TRUE(RunUntil([&] { return c.closed; })) << "length " << (bad[0] | bad[1] << 8);
    EXPECT_EQ(server->clients.size(), before - 1);
  }
  EXPECT_TRUE(sim.Logged("Client  (0) disconnected"));
}

TEST_F(RawServer, TheEleventhClientIsRefused) {
  for (int i = 0; i < Server::kMaxClients; ++i) Connect();
  // Connected directly instead of through Connect(), after which the other tests expect an id and
  // a list; a refused client gets neither.
  clients.emplace_back(net.Connect("127.0.0.1", port));
  TestClient& eleventh = clients.back();
  RunUntil([&] { return eleventh.closed; });
  EXPECT_EQ(server->clients.size(), static_cast<std::size_t>(Server::kMaxClients));
  EXPECT_EQ(eleventh.heard.myId, 999u) << "no list for a refused client";
}

TEST_F(RawServer, TheGamesOwnClientConnectsAndReadsItsList) {
  // Set before the Client is created, so that it finds this test's server.
  Services().rawServerPort = port;
  // This client takes id 0, which is why the game's client is then 1 and its list has two entries.
  Connect();
  Client& client = eng::Create<Client>(0, 0);
  ASSERT_FALSE(client.useSteam);
  ASSERT_TRUE(RunUntil([&] { return sim.Logged("My ID in server: 1"); }));
  EXPECT_TRUE(client.connected);
  EXPECT_TRUE(sim.Logged("Received player list: 2"));
  ClientSendPosition(client, 77, 100, 1, 0, 0);
  ASSERT_TRUE(RunUntil([&] { return clients[0].heard.lastX == 77; }));
  EXPECT_EQ(clients[0].heard.positionsFrom.back(), 1u);
}

}  // namespace

namespace {

// Ten clients throw random frames at the server while the first keeps moving its character.
TEST_F(RawServer, GarbageFromTenClientsLeavesTheRealClientPlaying) {
  constexpr auto kDuration = std::chrono::seconds(10);
  TestClient& real = Connect();
  for (int i = 1; i < Server::kMaxClients; ++i) Connect();
  // The fixed seed repeats the same sequence of random numbers, though the timing of a run still
  // varies.
  std::mt19937 random(7);
  int x = 0, reconnects = 0;
  const auto until = std::chrono::steady_clock::now() + kDuration;
  while (std::chrono::steady_clock::now() < until) {
    // Index 0 is the real client and is never sent through the junk path.
    for (std::size_t i = 1; i < clients.size(); ++i) {
      TestClient& c = clients[i];
      if (c.closed) {
        // The closed client is replaced in its own slot, so the other indexes and the reference to
        // the real client stay good.
        c = TestClient(net.Connect("127.0.0.1", port));
        ++reconnects;
        continue;
      }
      // Mostly a plausible length over random bytes, sometimes a length no frame has.
      std::vector<std::uint8_t> junk(2 + random() % 40);
      for (auto& b : junk) b = static_cast<std::uint8_t>(random());
      // One time in eight the length is anything from 0 to 65535; otherwise it is the whole
      // buffer, 2 to 41 bytes, its own two included.
      const std::size_t length = random() % 8 == 0 ? random() % 0x10000 : junk.size();
      junk[0] = static_cast<std::uint8_t>(length), junk[1] = static_cast<std::uint8_t>(length >> 8);
      net.Send(c.socket, junk);
    }
    x = (x + 1) % 1000;
    net.Send(real.socket, PositionFrame(x));
    sim.Step();
    PollClients();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(real.closed);
  EXPECT_GT(reconnects, 0) << "some garbage should have closed a connection";
  // Found by ID, since the connections come and go during the run.
  auto first = std::find_if(server->clients.begin(), server->clients.end(), [](const auto& e) { return e.second.ID == 0; });
  ASSERT_NE(first, server->clients.end());
  ASSERT_TRUE(RunUntil([&] { return first->second.character->x == x; })) << "the real client's last position arrived";
  // Make room for one more, then it is told who plays.
  for (std::size_t i = 1; i < clients.size(); ++i) net.Close(clients[i].socket);
  // The server must have dropped the nine before another joins, or it could still be full and
  // refuse the newcomer.
  ASSERT_TRUE(RunUntil([&] { return server->clients.size() == 1; }));
  TestClient& late = Connect();
  // The real client and the newcomer itself.
  ASSERT_EQ(late.heard.ids.size(), 2u);
  EXPECT_EQ(late.heard.ids.front(), 0u) << "the real client, first in";
  EXPECT_EQ(late.heard.kinds.front(), "basicWolf");
}

}  // namespace
