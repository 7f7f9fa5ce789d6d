#include "engine/bridges/broker_steam.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "engine/bridges/steam_broker.h"
#include "engine/services/service_fixtures.h"

namespace {

using eng::AsyncEvent;
using eng::BrokerSteam;
using eng::SteamId;

constexpr SteamId kHost = 76561198000000001ull, kJoiner = 76561198000000002ull, kThird = 76561198000000003ull;

// One process's stand-in with its own save folder, and the events it delivered.
struct Peer {
  // The port must be that of a broker already built. An inviter of 0, the default, is used for
  // peers that expect no invite.
  Peer(SteamId user, const std::string& persona, std::uint16_t port, SteamId inviter = 0)
      : steam(std::make_unique<BrokerSteam>(eng::StandInConfig{user, persona, port, inviter},
                                            eng::SaveFolder(folder.path()))) {}
  // Moves the new events from the queue into a list that is kept for the peer's whole life, so a
  // test can still find one that arrived many rounds earlier.
  void Pump() {
    steam->Poll(queue);
    for (AsyncEvent& e : queue.Drain()) events.push_back(std::move(e));
  }
  // Gives the first event of that type, or null if none has come. The pointer leads into the event
  // list, so it may dangle after the next Pump; use it before pumping again.
  const AsyncEvent* Event(const std::string& type) const {
    for (const AsyncEvent& e : events)
      if (e.Text("event_type") == type) return &e;
    return nullptr;
  }
  // The folder must be declared before the bridge: members are built in this order, and the
  // bridge's initialiser already asks for the path. On the way out the bridge goes first, while
  // its folder still exists.
  test::TempFolder folder;
  std::unique_ptr<BrokerSteam> steam;
  eng::AsyncQueue queue;
  std::vector<AsyncEvent> events;
};

// The broker and every peer pumped in turn until `done` or two seconds.
bool RunUntil(eng::SteamBroker& broker, std::vector<Peer*> peers, const std::function<bool()>& done) {
  // A steady clock is not moved by changes of the system time, so the two seconds hold. A
  // condition that is met early ends the wait at once, so only a failing test takes the full time.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (std::chrono::steady_clock::now() < until) {
    broker.Pump();
    for (Peer* p : peers) p->Pump();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // One last look, for a condition that became true just as the time ran out.
  return done();
}

class BrokerSteamTest : public ::testing::Test {
 protected:
  // The broker stands before the peers because their initialisers ask it for its port. It is also
  // destroyed after them.
  eng::SteamBroker broker{0};
  Peer host{kHost, "Hoggy", broker.Port()};
  Peer joiner{kJoiner, "Snout", broker.Port(), kHost};

  // The host's lobby of two with the joiner in it, through the invite.
  void Pair() {
    ASSERT_TRUE(broker.Ok());
    host.steam->CreateLobby(eng::LobbyType::FriendsOnly, 2);
    ASSERT_TRUE(RunUntil(broker, {&host, &joiner}, [&] { return joiner.Event("lobby_join_requested") != nullptr; }));
    const AsyncEvent* invite = joiner.Event("lobby_join_requested");
    // The id travels as two halves because a numeric event field is read as a double, which is
    // exact for whole numbers only up to 2^53, and these 64-bit ids are larger.
    joiner.steam->JoinLobby(eng::SteamIdFromHalves(invite->Number("lobby_id_high"), invite->Number("lobby_id_low")));
    // Both sides are awaited because they learn of the join separately. With the joiner's event
    // alone, the host might still count one member when the test goes on.
    ASSERT_TRUE(RunUntil(broker, {&host, &joiner}, [&] {
      return joiner.Event("lobby_joined") && host.steam->LobbyMemberCount() == 2;
    }));
  }
};

TEST_F(BrokerSteamTest, TheInviteLeadsIntoTheHostsLobbyWithMembersInJoinOrder) {
  Pair();
  const AsyncEvent* created = host.Event("lobby_created");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->Number("success"), 1);
  EXPECT_EQ(joiner.Event("lobby_created"), nullptr) << "only the caller hears of its lobby";
  EXPECT_EQ(host.Event("lobby_joined"), nullptr);
  EXPECT_EQ(joiner.Event("lobby_joined")->Number("success"), 1);
  EXPECT_EQ(joiner.Event("lobby_joined")->Text("lobby_id"), created->Text("lobby_id"));
  for (Peer* p : {&host, &joiner}) {
    ASSERT_EQ(p->steam->LobbyMemberCount(), 2);
    // Index 0 is the creator and index 1 the one who joined next, and both peers must see the same
    // order.
    EXPECT_EQ(p->steam->LobbyMember(0), kHost);
    EXPECT_EQ(p->steam->LobbyMember(1), kJoiner);
    EXPECT_EQ(p->steam->LobbyOwner(), kHost);
  }
  EXPECT_EQ(joiner.steam->PersonaNameOf(kHost), "Hoggy");
  EXPECT_EQ(host.steam->PersonaNameOf(kJoiner), "Snout");
}

TEST_F(BrokerSteamTest, AFullLobbyRefusesTheNextJoiner) {
  Pair();
  Peer third(kThird, "Trotter", broker.Port());
  // Pair made a lobby for two, so it is full. The refused joiner still gets its answer, a
  // "lobby_joined" event with success 0, and must not wait for one that never comes.
  third.steam->JoinLobby(host.steam->LobbyId());
  ASSERT_TRUE(RunUntil(broker, {&host, &joiner, &third}, [&] { return third.Event("lobby_joined") != nullptr; }));
  EXPECT_EQ(third.Event("lobby_joined")->Number("success"), 0);
  EXPECT_EQ(third.steam->LobbyMemberCount(), 0);
  EXPECT_EQ(host.steam->LobbyMemberCount(), 2);
}

TEST_F(BrokerSteamTest, PacketsArriveWholeInOrderWithTheirSenderAndTheNewcomerIsAlreadyAMember) {
  Pair();
  for (std::uint8_t i = 1; i <= 20; ++i) {
    // Packet i is i bytes long and filled with the value i, so the third is {3, 3, 3}. A merged,
    // cut, lost or swapped packet would therefore show in both length and content.
    const std::vector<std::uint8_t> bytes(i, i);
    joiner.steam->SendPacket(kHost, bytes.data(), bytes.size(), eng::P2PSend::Reliable);
  }
  std::vector<eng::P2PPacket> got;
  ASSERT_TRUE(RunUntil(broker, {&host, &joiner}, [&] {
    while (auto p = host.steam->ReadPacket()) got.push_back(*p);
    return got.size() == 20;
  }));
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].sender, kJoiner);
    EXPECT_EQ(got[i].data, std::vector<std::uint8_t>(i + 1, static_cast<std::uint8_t>(i + 1)));
  }
}

TEST_F(BrokerSteamTest, ThePacketOfAJoinerReachesAHostThatAlreadyCountsItAsAMember) {
  ASSERT_TRUE(broker.Ok());
  host.steam->CreateLobby(eng::LobbyType::FriendsOnly, 2);
  ASSERT_TRUE(RunUntil(broker, {&host}, [&] { return host.steam->LobbyId() != 0; }));
  joiner.steam->JoinLobby(host.steam->LobbyId());
  // The host is left out of this wait on purpose. The news of the new member and the packet sent
  // next then both lie ahead of it, and it must take in the member first.
  ASSERT_TRUE(RunUntil(broker, {&joiner}, [&] { return joiner.Event("lobby_joined") != nullptr; }));
  const std::uint8_t hello[] = {3, 0, 6};
  joiner.steam->SendPacket(kHost, hello, sizeof hello, eng::P2PSend::Reliable);
  // -1 means no packet yet. The wait ends in the very round that sets the count, so it belongs to
  // the first packet.
  int membersAtFirstPacket = -1;
  ASSERT_TRUE(RunUntil(broker, {&host, &joiner}, [&] {
    if (host.steam->ReadPacket()) membersAtFirstPacket = host.steam->LobbyMemberCount();
    return membersAtFirstPacket >= 0;
  }));
  EXPECT_EQ(membersAtFirstPacket, 2);
}

TEST_F(BrokerSteamTest, TheOwnerIsPassedOnWhenItLeavesOrDies) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "dies" : "leaves");
    // The ids differ from those of the fixture's host and joiner, which are connected to the same
    // broker throughout.
    Peer lead(kHost + 10, "Lead", broker.Port());
    auto second = std::make_unique<Peer>(kHost + 11, "Second", broker.Port(), kHost + 10);
    Peer last(kHost + 12, "Last", broker.Port(), kHost + 10);
    lead.steam->CreateLobby(eng::LobbyType::FriendsOnly, 3);
    ASSERT_TRUE(RunUntil(broker, {&lead, second.get(), &last}, [&] { return last.Event("lobby_join_requested"); }));
    second->steam->JoinLobby(lead.steam->LobbyId());
    // Second must be in before Last asks to join, since the join order decides who inherits the
    // lobby.
    ASSERT_TRUE(RunUntil(broker, {&lead, second.get()}, [&] { return lead.steam->LobbyMemberCount() == 2; }));
    last.steam->JoinLobby(lead.steam->LobbyId());
    ASSERT_TRUE(RunUntil(broker, {&lead, second.get(), &last}, [&] { return last.steam->LobbyMemberCount() == 3; }));
    if (dies) {
      // Destroys the bridge without leaving the lobby first, so the broker has to notice the loss
      // by itself. Lead has no bridge from here on and must not be pumped, which is why the later
      // waits leave it out.
      lead.steam.reset();
    } else {
      lead.steam->LeaveLobby();
      // The leaver's own view is empty at once, with no pumping in between.
      EXPECT_EQ(lead.steam->LobbyMemberCount(), 0);
    }
    ASSERT_TRUE(RunUntil(broker, {second.get(), &last}, [&] { return last.steam->LobbyMemberCount() == 2; }));
    EXPECT_EQ(last.steam->LobbyOwner(), kHost + 11) << "the next in join order";
    EXPECT_EQ(second->steam->LobbyOwner(), kHost + 11);
    // Now the new owner vanishes too, in both rounds, and the lobby falls to the only member left.
    second.reset();
    ASSERT_TRUE(RunUntil(broker, {&last}, [&] { return last.steam->LobbyMemberCount() == 1; }));
    EXPECT_EQ(last.steam->LobbyOwner(), kHost + 12);
  }
}

TEST_F(BrokerSteamTest, NoPacketReachesSomeoneOutsideTheSendersLobby) {
  Pair();
  Peer outsider(kThird, "Trotter", broker.Port());
  const std::uint8_t poke[] = {3, 0, 6};
  outsider.steam->SendPacket(kHost, poke, sizeof poke, eng::P2PSend::Reliable);
  host.steam->SendPacket(kThird, poke, sizeof poke, eng::P2PSend::Reliable);
  // The one allowed packet is sent last and serves as a marker: once the joiner has it, the two
  // sent before have had their chance to arrive, and the checks for their absence mean something.
  host.steam->SendPacket(kJoiner, poke, sizeof poke, eng::P2PSend::Reliable);
  ASSERT_TRUE(RunUntil(broker, {&host, &joiner, &outsider}, [&] { return joiner.steam->ReadPacket().has_value(); }));
  EXPECT_FALSE(host.steam->ReadPacket());
  EXPECT_FALSE(outsider.steam->ReadPacket());
}

TEST(BrokerSteamFiles, StatisticsAndBoardsLiveInTheSaveFolder) {
  test::TempFolder folder;
  // The file lists rank 2 before rank 1, yet the download must return rank 1, "A", as its first
  // row.
  test::WriteRaw(folder / eng::StandInBoardFile("lead_forest_201901"),
                 R"({"entries":[{"rank":2,"name":"B","score":5,"userID":"7"},{"rank":1,"name":"A","score":9,"userID":"8"}]})");
  eng::StandInConfig config{kHost, "Hoggy", 1, 0};
  {
    // The inner scope destroys this bridge, so the next one can know the 12 only from the folder.
    BrokerSteam steam(config, eng::SaveFolder(folder.path()));
    EXPECT_FALSE(steam.GetStat("stat_total_kills"));
    steam.SetStat("stat_total_kills", 12);
    EXPECT_TRUE(steam.StoreStats());
  }
  BrokerSteam again(config, eng::SaveFolder(folder.path()));
  EXPECT_EQ(again.GetStat("stat_total_kills"), 12);
  again.DownloadLeaderboard("lead_forest_201901", eng::LeaderboardFilter::Top10);
  again.DownloadLeaderboard("lead_city_201901", eng::LeaderboardFilter::Top10);
  eng::AsyncQueue queue;
  // One poll answers both downloads, in the order they were asked.
  again.Poll(queue);
  const auto events = queue.Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].Number("status"), 1);
  const auto rows = eng::ParseLeaderboardEntries(events[0].Text("entries"));
  ASSERT_TRUE(rows && rows->size() == 2);
  EXPECT_EQ((*rows)[0].name, "A");
  EXPECT_EQ(events[1].Number("status"), 0) << "a board without a file is not found";
  again.ResetAllStats(true);
  EXPECT_FALSE(again.GetStat("stat_total_kills"));
}

TEST(BrokerSteamFiles, TheConfigNeedsAUserAndAPort) {
  struct Case {
    const char* text;
    bool ok;
  };
  // Only the first text has both a usable user and a usable port. 70000 does not fit the 16-bit
  // port, whose highest value is 65535, and it must be refused rather than cut down to 4464.
  for (const Case& c : {Case{"[steam]\nuser=5\npersona=Hog\nbroker_port=4000\ninviter=6\n", true},
                        Case{"[steam]\nuser=5\n", false}, Case{"[steam]\nbroker_port=4000\n", false},
                        Case{"[steam]\nuser=abc\nbroker_port=4000\n", false},
                        Case{"[steam]\nuser=5\nbroker_port=70000\n", false}}) {
    SCOPED_TRACE(c.text);
    test::TempFolder folder;
    test::WriteRaw(folder / eng::kStandInConfigFile, c.text);
    const auto config = eng::ReadStandInConfig(eng::SaveFolder(folder.path()));
    ASSERT_EQ(config.has_value(), c.ok);
    if (c.ok) {
      EXPECT_EQ(config->user, 5u);
      EXPECT_EQ(config->persona, "Hog");
      EXPECT_EQ(config->brokerPort, 4000);
      EXPECT_EQ(config->inviter, 6u);
    }
  }
}

}  // namespace
