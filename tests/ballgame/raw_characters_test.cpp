// The raw-socket route's characters: every client plays a rig-bodied fighter that stands where
// its player says, in the kind its player chose, on the server and on the game's own client.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ballgame/client.h"
#include "ballgame/raw_server.h"
#include "combat/pig/player_rig.h"
#include "combat/rig/body_parts.h"
#include "core/startup/services.h"

namespace {

using rawserver::RawServer;
using rawserver::TestClient;

// What shows of a character's outfit once it is dressed.
struct Outfit {
  std::string kind;
  bool dressed = false;
  int shirt = 0, pants = 0, hat = 0;
  // Compares all five members, so one EXPECT_EQ covers the kind, the dressed flag and the parts.
  bool operator==(const Outfit&) const = default;
};

Outfit OutfitOf(const PlayerRig& rig) {
  const BodyHead* head = rig.rig.head.get();
  // A rig without a head gets -99, so it can't be mistaken for one wearing hat 0.
  return {rig.kindId, rig.setup, rig.shirt, rig.pants, head ? head->hat : -99};
}

// GoogleTest prints through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Outfit& o) {
  return out << o.kind << (o.dressed ? " dressed" : " undressed") << " shirt " << o.shirt << " pants " << o.pants
             << " hat " << o.hat;
}

class RawCharacters : public RawServer {
 protected:
  // A rig pig of the kind dressed the game's usual way, to compare outfits with.
  Outfit Expected(const std::string& kind) {
    // Stands far outside the room and is destroyed before returning, so it doesn't disturb
    // Characters(). The kind is set before the two steps in which the rig dresses. Those steps
    // advance the whole world, the tested characters included.
    PlayerRig& reference = eng::Create<PlayerRig>(-500, -500);
    reference.kindId = kind;
    sim.Step(2);
    const Outfit outfit = OutfitOf(reference);
    reference.Destroy();
    return outfit;
  }
  // Searches by client ID, since the records are keyed by socket. Null means that the client is
  // gone or has no character.
  PlayerRig* ServerChar(int clientId) {
    for (auto& [socket, record] : server->clients)
      if (record.ID == clientId) return record.character.get();
    return nullptr;
  }
  static PlayerRig* ClientChar(const Client& client, int clientId) {
    // The client keys its characters by the id as decimal text, so client 2 is found under "2". A
    // character that is not a PlayerRig also gives null.
    auto it = client.chars.find(std::to_string(clientId));
    return it == client.chars.end() ? nullptr : dynamic_cast<PlayerRig*>(it->second.get());
  }
  // Counts the whole world. The server's characters and the copies shown by a client in the same
  // world are added together.
  static int Characters() { return eng::Count<PlayerRig>(); }
  // The ground line every character stands on, taken from one that has landed.
  double Ground() {
    PlayerRig& probe = eng::Create<PlayerRig>(-500, -500);
    // gY is already set on creation, so no step is needed.
    const double ground = probe.gY;
    probe.Destroy();
    return ground;
  }
};

TEST_F(RawCharacters, EachClientGetsACharacterNobodyHereSteersInTheMiddleHalfOfTheRoom) {
  // Connect returns once the server's first player list has arrived, so the clients are numbered 0
  // to 3 in this order.
  for (int i = 0; i < 4; ++i) Connect();
  sim.Step(3);
  EXPECT_EQ(Characters(), 4);
  const double width = eng::TheWorld().SceneWidth();
  const Outfit newcomer = Expected(kNetworkCharKind);
  for (int id = 0; id < 4; ++id) {
    SCOPED_TRACE(id);
    PlayerRig* rig = ServerChar(id);
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->controllable);
    // In a room 1280 wide this allows 320 to 960.
    EXPECT_GE(rig->x, width / 4);
    EXPECT_LE(rig->x, width * 3 / 4);
    EXPECT_EQ(OutfitOf(*rig), newcomer);
  }
}

TEST_F(RawCharacters, PositionsAndOutfitsMoveAndDressTheSendersCharacterOnTheServer) {
  TestClient& first = Connect();
  Connect();
  const double ground = Ground();
  struct Move {
    int x, dir;
    const char* kind;
  };
  // The last kind is not a known one: the server still stores the name as sent, and the rig must
  // look like a local one given that name.
  for (const Move& m : {Move{120, 1, "ladyWolf"}, Move{640, -1, "policeWolf"}, Move{300, 1, "notAWolfKind"}}) {
    SCOPED_TRACE(m.kind);
    net.Send(first.socket, PositionFrame(m.x, static_cast<int>(ground), m.dir, 0, 0));
    net.Send(first.socket, OutfitFrame(m.kind));
    // The outfit is sent after the position and the stream keeps its order, so once the kind has
    // changed the position has arrived too. Waiting for setup as well avoids comparing a body that
    // is not dressed yet.
    ASSERT_TRUE(RunUntil([&] { return ServerChar(0) && ServerChar(0)->kindId == m.kind && ServerChar(0)->setup; }));
    const PlayerRig& rig = *ServerChar(0);
    EXPECT_EQ(rig.x, m.x);
    EXPECT_EQ(rig.y, ground);
    EXPECT_EQ(rig.dir, m.dir);
    EXPECT_FALSE(rig.controllable);
    EXPECT_EQ(OutfitOf(rig), Expected(m.kind));
    EXPECT_EQ(Characters(), 2) << "a new outfit replaces the body, never adds one";
  }
  EXPECT_EQ(ServerChar(1)->kindId, kNetworkCharKind) << "the other client's character is untouched";
}

// The game's own client joins between two others, and sees both as characters that follow
// what their players send, until one leaves.
TEST_F(RawCharacters, TheGamesClientShowsTheOthersWhereAndAsTheyAreAndDropsALeaver) {
  const double ground = Ground();
  TestClient& before = Connect();
  net.Send(before.socket, PositionFrame(210, static_cast<int>(ground), -1, 0, 0));
  net.Send(before.socket, OutfitFrame("ladyWolf"));
  // Waits until the server has both values before the game's client exists, so that client can
  // learn of them only from what it is sent on joining.
  ASSERT_TRUE(RunUntil([&] { return ServerChar(0)->kindId == "ladyWolf" && ServerChar(0)->x == 210; }));

  Services().rawServerPort = port;
  Client& client = eng::Create<Client>(0, 0);
  // Ids follow the order of joining: 0 is the client before, 1 the game's own and 2 the one after.
  ASSERT_TRUE(RunUntil([&] { return client.serverId == 1u && ClientChar(client, 0) && ClientChar(client, 0)->x == 210; }));
  TestClient& after = Connect();
  ASSERT_TRUE(RunUntil([&] { return ClientChar(client, 2) != nullptr; }));
  sim.Step(3);

  PlayerRig& early = *ClientChar(client, 0);
  EXPECT_NE(&early, ServerChar(0)) << "the client's own copy";
  EXPECT_EQ(OutfitOf(early), Expected("ladyWolf")) << "the kind came with the list";
  EXPECT_EQ(early.dir, -1);
  EXPECT_EQ(ClientChar(client, 2)->x, ServerChar(2)->x) << "a newcomer shows where the server put it";
  EXPECT_EQ(ClientChar(client, 1), nullptr) << "no character of its own";

  net.Send(after.socket, OutfitFrame("policeWolf"));
  net.Send(before.socket, PositionFrame(555, static_cast<int>(ground), 1, 0, 0));
  ASSERT_TRUE(RunUntil([&] {
    // Looked up anew in each pass, because a change of outfit replaces the body and a pointer from
    // an earlier pass could be stale.
    const PlayerRig* late = ClientChar(client, 2);
    const PlayerRig* moved = ClientChar(client, 0);
    return late && late->kindId == "policeWolf" && late->setup && moved && moved->x == 555;
  }));
  EXPECT_EQ(OutfitOf(*ClientChar(client, 2)), Expected("policeWolf"));
  EXPECT_EQ(ClientChar(client, 0)->dir, 1);
  EXPECT_EQ(ClientChar(client, 0)->y, ground);

  // Five at this point: three on the server and two copies in the client, which has none for
  // itself. The leaver takes one from each side, so three remain.
  const int standing = Characters();
  net.Close(before.socket);
  ASSERT_TRUE(RunUntil([&] { return ClientChar(client, 0) == nullptr && ServerChar(0) == nullptr; }));
  sim.Step(2);
  EXPECT_EQ(Characters(), standing - 2) << "the leaver's character goes on the server and on the client";
  EXPECT_NE(ClientChar(client, 2), nullptr);
  // Each player list replaces the ids heard before, so this is the last list only. It includes the
  // receiver itself, client 2.
  EXPECT_EQ(after.heard.ids, (std::vector<std::uint64_t>{1, 2})) << "the others are told who is left";
}

}  // namespace
