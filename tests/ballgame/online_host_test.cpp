// The host's side of an online match: pairing, the start, who it listens to.
#include "ballgame/online_match.h"

#include "core/input/input_actions.h"
#include "core/startup/config.h"
#include "engine/keys.h"

namespace {

using namespace online;

// Every test starts as a connected server, because SetUp enters as kHost and makes the lobby. The
// other players are never simulated: they exist as the member list given to Members and as packets
// injected through From.
class OnlineHost : public OnlineMatch {
 protected:
  void SetUp() override { Host(); }
  // Sends one greeting for slot 0 and steps the world once, so a pairing can be checked right
  // after the call.
  void JoinerGreets(eng::SteamId joiner, const std::string& outfit = "default") {
    Frame greeting;
    greeting.Greeting(0, outfit);
    From(joiner, greeting);
  }
};

TEST_F(OnlineHost, AloneInItsLobbyItQueuesButSendsNothing) {
  EXPECT_TRUE(TheClient()->isServer);
  EXPECT_EQ(pig(1), nullptr) << "the host's pig plays alone until someone joins";
  EXPECT_EQ(pig(0)->MID, kHost);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting);
  sim.Step(90);
  // Looks at the raw packet list and not at SentTo, which would miss a packet addressed to
  // somebody else.
  EXPECT_TRUE(steam->sentPackets().empty());
}

TEST_F(OnlineHost, AGreetingPairsOnceAndTheReplyCarriesTheSetupAndTheHostsGreeting) {
  // Set to something other than kButtonsAddScore before the greeting, so that the check below can
  // see the pairing overwrite it.
  mode().buttons = kButtonsSpawnEnemies;
  Members({kHost, kJoiner}, kHost);
  JoinerGreets(kJoiner, "pirate");
  Player* remote = pig(1);
  ASSERT_NE(remote, nullptr);
  EXPECT_EQ(remote->MID, kJoiner);
  EXPECT_FALSE(remote->controllable);
  EXPECT_EQ(remote->skin, "pirate");
  // The greeting carries just a slot and an outfit; the name is the persona that Enter registered
  // for kJoiner.
  EXPECT_EQ(remote->name, "Snout");
  EXPECT_EQ(mode().buttons, kButtonsAddScore) << "online, buttons always add score";
  // SentTo moves its mark past everything it reads, so the second call at the end of this test
  // sees only what followed the repeated greeting.
  const Recorder reply = SentTo(kJoiner);
  EXPECT_TRUE(reply.Has("setup " + std::to_string(static_cast<int>(mode().maxScore)) + " levelForest"));
  EXPECT_TRUE(reply.Has("greeting 0 default"));

  // The outfit differs from the first one, otherwise an ignored greeting and one applied again
  // would look the same.
  JoinerGreets(kJoiner, "default");
  EXPECT_EQ(pig(1), remote);
  EXPECT_EQ(remote->skin, "pirate") << "a repeated greeting changes nothing";
  EXPECT_FALSE(SentTo(kJoiner).Has("greeting 0 default"));
}

TEST_F(OnlineHost, TheNextJoinerRebindsTheLeaversPig) {
  Members({kHost, kJoiner}, kHost);
  JoinerGreets(kJoiner);
  Player* remote = pig(1);
  // Leaving shows only in the member list, no packet announces it. The character list is empty one
  // step later; the waiting state is checked after ten more.
  Members({kHost}, kHost);
  sim.Step();
  EXPECT_TRUE(TheClient()->chars.empty());
  sim.Step(10);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting);
  Members({kHost, kOther}, kHost);
  JoinerGreets(kOther);
  // The same pointer with a new MID: the pig is handed over, not destroyed and created again.
  EXPECT_EQ(pig(1), remote);
  EXPECT_EQ(remote->MID, kOther);
  EXPECT_TRUE(SentTo(kOther).Has("greeting 0 default"));
}

TEST_F(OnlineHost, OneStartPerPairingAndOnlyFromItsPartner) {
  // kOther is a lobby member here, so its start is refused for not being the partner and not for
  // coming from outside.
  Members({kHost, kJoiner, kOther}, kHost);
  Frame start;
  start.Action(net_action::kStart, 0, 0);
  From(kJoiner, start);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting) << "no start before the pairing";
  JoinerGreets(kJoiner);
  Frame otherStart;
  otherStart.Action(net_action::kStart, 0, 0);
  From(kOther, otherStart);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting) << "a start from someone who is not the partner";
  Frame partnerStart;
  partnerStart.Action(net_action::kStart, 0, 0);
  From(kJoiner, partnerStart);
  EXPECT_EQ(TheMpControl()->state, kMpActive);
  // Zeroed as a marker: if the second start launched the ball anew, its speed would no longer be
  // below 1 a step later.
  eng::ForEach<Ball>([](Ball& ball) { ball.speed = 0; });
  Frame again;
  again.Action(net_action::kStart, 0, 0);
  From(kJoiner, again);
  eng::ForEach<Ball>([](Ball& ball) { EXPECT_LT(ball.speed, 1) << "the second start is not honoured"; });
}

TEST_F(OnlineHost, TheServerTakesNoBallScoreButtonOrSetupFromItsPartner) {
  Members({kHost, kJoiner}, kHost);
  JoinerGreets(kJoiner);
  const int balls = BallCount();
  const double maxScore = mode().maxScore;
  NetSetup setup{0.5f, 1.1f, 5, 10, 9, 2, 2, 0};
  Frame f;
  // The sender is the paired partner, so these are refused because of the host's role. On a joiner
  // the same kScore message with code 0 does set p1score, which is why 0 and not 3 is the proof
  // here.
  f.Action(net_action::kScore, 0, 3).Action(net_action::kButton, 0, 0).BallAt(1, 100, 100).Setup(setup, "levelCity");
  From(kJoiner, f);
  EXPECT_EQ(mode().p1score, 0);
  EXPECT_EQ(mode().maxScore, maxScore);
  EXPECT_EQ(BallCount(), balls);
  eng::ForEach<BallButton>([](BallButton& b) { EXPECT_FALSE(b.on); });
}

TEST_F(OnlineHost, ThePartnersInputPlaysTheRemotePigAndOnlyTheStrongestOwnPressGoesOut) {
  Members({kHost, kJoiner}, kHost);
  JoinerGreets(kJoiner);
  sim.Step(40);
  Player& remote = *pig(1);
  // y grows downward, so a jump makes it smaller.
  const double y = remote.y;
  Frame jump;
  jump.Input(action::Up);
  From(kJoiner, jump, 3);
  EXPECT_LT(remote.y, y) << "the remote pig jumped on the sent press";
  EXPECT_TRUE(sim.Logged("Received input: 38"));
  // The result is dropped on purpose: the call skips the pairing's reply, and the next SentTo
  // holds only what the key presses caused.
  SentTo(kJoiner);
  // Both keys go down before the same step and compete for it: Left is code 37, Down is 40, and
  // just the 40 is sent.
  sim.Press(eng::key::Left);
  sim.Press(eng::key::Down);
  sim.Step();
  const Recorder out = SentTo(kJoiner);
  EXPECT_TRUE(out.Has("input 40"));
  EXPECT_FALSE(out.Has("input 37"));
}

TEST_F(OnlineHost, PacketsFromOutsideTheLobbyAreDropped) {
  // kOther is left out of the list. The greeting itself is well formed and the slot is free, so
  // membership is the one thing that keeps it from pairing.
  Members({kHost, kJoiner}, kHost);
  Frame greeting;
  greeting.Greeting(0, "default");
  From(kOther, greeting);
  EXPECT_EQ(pig(1), nullptr);
  EXPECT_TRUE(TheClient()->chars.empty());
}

TEST_F(OnlineHost, EveryPointSendsBothScores) {
  Members({kHost, kJoiner}, kHost);
  JoinerGreets(kJoiner);
  SentTo(kJoiner);
  // One point for pig(1) gives two messages, printed as action, code, value: code 0 still at 0 and
  // code 1 now at 1. The unchanged score is sent as well.
  BallScoreAdd(pig(1));
  sim.Step();
  const Recorder out = SentTo(kJoiner);
  EXPECT_TRUE(out.Has("action 5 0 0"));
  EXPECT_TRUE(out.Has("action 5 1 1"));
}

}  // namespace

namespace {

TEST_F(OnlineMatch, TheHostIsConnectedOnlyByASuccessfulLobby) {
  Enter(kHost);
  // Must precede SteamCreateLobby: the lobby's result is held back, and the test passes its own
  // events to SteamNetworkEvent. Host() can't be used here, since it asserts a connected client.
  steam->HoldResults(true);
  SteamCreateLobby();
  sim.Step(2);
  ASSERT_NE(TheClient(), nullptr);
  eng::AsyncEvent created = eng::SteamEvent(eng::steam_event::kLobbyCreated);
  eng::SetLobbyFields(created, 0x0186000000000042ull).Set("success", 0.0);
  SteamNetworkEvent(created);
  EXPECT_FALSE(TheClient()->connected);
  // The same event again with the same lobby, so success is the only difference between staying
  // unconnected and connecting.
  created.Set("success", 1.0);
  SteamNetworkEvent(created);
  EXPECT_TRUE(TheClient()->connected);
  EXPECT_TRUE(TheClient()->isServer);
}

}  // namespace

namespace {

using namespace online;

// F2 is a developer's key: one call to Steam, which the match itself never notices.
TEST_F(OnlineMatch, F2OpensTheOverlaysFriendsListAndNothingElse) {
  Host();
  struct Case {
    bool dev;
    std::vector<std::string> calls;
  };
  for (const Case& c : {Case{false, {}}, Case{true, {"OpenOverlayFriends"}}}) {
    SCOPED_TRACE(c.dev);
    ConfigInstance()->dev = c.dev;
    sim.Step(3);
    const MpControl& control = *TheMpControl();
    // Copied by value, because control refers to the live object and would follow any change made
    // by the steps below.
    const std::string state = control.state, info = control.info, mode = control.mode;
    // Marks where this case's calls begin. With 7 calls made so far, the comparison starts at
    // index 7, so setup calls and those of the previous case don't count.
    const std::size_t seen = steam->calls().size();
    sim.Press(eng::key::F(2));
    sim.Step();
    // Released and stepped inside the case, so the next one begins with the key up and its press
    // is a new one.
    sim.Release(eng::key::F(2));
    sim.Step();
    const std::vector<std::string> made(steam->calls().begin() + static_cast<std::ptrdiff_t>(seen), steam->calls().end());
    EXPECT_EQ(made, c.calls);
    EXPECT_EQ(TheMpControl()->state, state);
    EXPECT_EQ(TheMpControl()->info, info);
    EXPECT_EQ(TheMpControl()->mode, mode);
  }
}

}  // namespace
