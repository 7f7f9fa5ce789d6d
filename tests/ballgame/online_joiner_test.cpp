// The joiner's side of an online match: joining from an invite, mirroring the host, silence
// and taking over when the host leaves.
#include "ballgame/online_match.h"

#include "ballgame/ball_player.h"
#include "core/startup/config.h"
#include "engine/bridges/steam_types.h"

namespace {

using namespace online;

constexpr eng::SteamId kLobby = 0x0186000000000042ull;

// SetUp only enters the ball scene as kJoiner; each test then goes as far as it needs. The order
// is Join, which yields the client, then HostAnswers, which pairs the pigs, then HostSendsABall.
class OnlineJoiner : public OnlineMatch {
 protected:
  void SetUp() override { Enter(kJoiner); }
  // The invite's way in: the lobby joined, the ball scene opened as joiner.
  void Join() {
    // The host is alone in the lobby and owns it when the invite arrives; the greeting is
    // addressed to it.
    Members({kHost}, kHost);
    eng::AsyncEvent invite = eng::SteamEvent(eng::steam_event::kLobbyJoinRequested);
    eng::SetLobbyFields(invite, kLobby);
    steam->QueueEvent(invite);
    ASSERT_GE(sim.StepUntilScene(kRoomVolleyBall, 5), 0);
    sim.Step(2);
    ASSERT_NE(TheClient(), nullptr);
  }
  // The host's answer to the greeting: its settings and level, then its greeting.
  void HostAnswers(const NetSetup& setup = {0.5f, 1.1f, 5, 10, 5, 1, 2, 0}) {
    Frame answer;
    answer.Setup(setup, "levelCity").Greeting(0, "pirate");
    From(kHost, answer);
  }
  void HostSendsABall() {
    Frame ball;
    ball.BallAt(0, 300, 200);
    From(kHost, ball);
  }
  // Joined, both in the lobby, set up by the host and playing its first ball.
  void PlayingWithTheHost() {
    Join();
    Members({kHost, kJoiner}, kHost);
    HostAnswers();
    HostSendsABall();
  }
};

TEST_F(OnlineJoiner, TheInviteOpensTheBallSceneAndTheGreetingGoesToTheHost) {
  // SetUp already stands in the ball scene, so the game leaves it first. Otherwise Join's wait for
  // that scene would prove nothing about the invite.
  eng::GotoScene(kRoomStart);
  sim.Step();
  Join();
  EXPECT_EQ(ConfigInstance()->type, kTypeJoined);
  EXPECT_TRUE(steam->Called("JoinLobby " + eng::SteamIdText(kLobby)));
  ASSERT_NE(TheMpControl(), nullptr);
  EXPECT_EQ(TheMpControl()->mode, "client");
  EXPECT_EQ(TheMpControl()->info, "SETTING UP#THE GAME!");
  EXPECT_TRUE(SentTo(kHost).Has("greeting 0 default"));
  EXPECT_EQ(BallCount(), 0) << "no ball before the host answers";
}

TEST_F(OnlineJoiner, ALobbyEventWithoutSuccessDoesNothing) {
  eng::GotoScene(kRoomStart);
  sim.Step();
  for (const char* type : {eng::steam_event::kLobbyJoined, eng::steam_event::kLobbyCreated}) {
    eng::AsyncEvent failed = eng::SteamEvent(type);
    // The lobby id is a usable one, so success at 0 is the only reason to ignore the event.
    eng::SetLobbyFields(failed, kLobby).Set("success", 0.0);
    steam->QueueEvent(failed);
  }
  sim.Step(3);
  EXPECT_EQ(sim.Scene(), kRoomStart);
  EXPECT_EQ(TheClient(), nullptr);
}

TEST_F(OnlineJoiner, TheHostsAnswerPairsBothPigsAndTakesItsSettings) {
  Join();
  HostAnswers();
  // Slots mean the same on both machines: 0 is the host's pig and 1 the joiner's. What differs is
  // which one is controllable.
  Player* own = pig(1);
  Player* remote = pig(0);
  ASSERT_TRUE(own && remote);
  EXPECT_TRUE(own->controllable);
  EXPECT_EQ(own->MID, kJoiner);
  // The client must point at the very pig in slot 1, not at another one with the same MID.
  EXPECT_EQ(TheClient()->own.get(), own);
  EXPECT_FALSE(remote->controllable);
  EXPECT_EQ(remote->MID, kHost);
  EXPECT_EQ(remote->skin, "pirate");
  EXPECT_EQ(mode().maxScore, 5);
  EXPECT_EQ(mode().playerHp, 2);
  EXPECT_EQ(ConfigInstance()->level, kLevelCity);
  EXPECT_EQ(TheMpControl()->state, kMpActive);
  EXPECT_TRUE(SentTo(kHost).Has("action 1 0 0"));
}

TEST_F(OnlineJoiner, OnlyTheOwnerMovesBallsAndScores) {
  Join();
  // With kOther in the lobby its packets count as a member's, so what is tested is ownership and
  // not membership.
  Members({kHost, kJoiner, kOther}, kHost);
  HostAnswers();
  Frame stranger;
  stranger.BallAt(0, 300, 200).Action(net_action::kScore, 0, 2);
  From(kOther, stranger);
  EXPECT_EQ(BallCount(), 0);
  EXPECT_EQ(mode().p1score, 0);
  Frame owner;
  // Two of the four messages are valid. Ball 0 appears and code 0 sets p1score to 2, while ball 1
  // and score code 7 are out of range and must leave no trace, hence p2score at 0.
  owner.BallAt(0, 300, 200).BallAt(1, 500, 200).Action(net_action::kScore, 0, 2).Action(net_action::kScore, 7, 2);
  From(kHost, owner);
  ASSERT_EQ(BallCount(), 1) << "one ball is played, so index 1 is refused";
  EXPECT_TRUE(sim.First<Ball>()->dummy);
  EXPECT_EQ(mode().p1score, 2);
  EXPECT_EQ(mode().p2score, 0);
  // A start, too, counts only from the owner.
  SteamDisconnect();
  // The host's answer had already made the match active. The disconnect above returns it to
  // waiting, so that a start has something to change.
  Frame strangerStart;
  strangerStart.Action(net_action::kStart, 0, 0);
  From(kOther, strangerStart);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting);
  Frame ownerStart;
  ownerStart.Action(net_action::kStart, 0, 0);
  From(kHost, ownerStart);
  EXPECT_EQ(TheMpControl()->state, kMpActive);
}

TEST_F(OnlineJoiner, AJoinersOwnDeathScoresNothing) {
  Join();
  HostAnswers();
  sim.Step(40);
  // On a server a death can decide the match. A joiner leaves the scores to the host's kScore
  // messages, and counting here too would add the point twice.
  PlayerDies(*pig(1));
  sim.Step();
  EXPECT_EQ(mode().p1score, 0);
  EXPECT_EQ(mode().p2score, 0);
  EXPECT_GT(mode().respawn, 0) << "the wait still runs";
}

TEST_F(OnlineJoiner, SilenceDisconnectsAndALaterBallWakesTheMatch) {
  Join();
  // The host stays in the member list, so the disconnect comes from hearing nothing for timeOut
  // steps and not from its departure.
  Members({kHost, kJoiner}, kHost);
  HostAnswers();
  sim.Step(TheClient()->timeOut);
  EXPECT_EQ(TheMpControl()->state, kMpWaiting);
  EXPECT_EQ(TheMpControl()->info, "DISCONNECTED");
  // A ball from the owner is enough to make the match active again without a new greeting. The
  // info text is not rewritten by it, so the old one remains.
  HostSendsABall();
  EXPECT_EQ(TheMpControl()->state, kMpActive);
  EXPECT_EQ(TheMpControl()->info, "DISCONNECTED");
}

TEST_F(OnlineJoiner, WhenTheHostLeavesTheJoinerServes) {
  PlayingWithTheHost();
  ASSERT_TRUE(sim.First<Ball>()->dummy);
  // The new list both drops the host and names the joiner as owner. The lobby is looked at every
  // kCheckEvery steps, so stepping that many is sure to include one check.
  Members({kJoiner}, kJoiner);
  sim.Step(MpControl::kCheckEvery);
  EXPECT_EQ(TheMpControl()->mode, "server");
  EXPECT_EQ(TheMpControl()->state, kMpWaiting);
  EXPECT_EQ(TheMpControl()->info, kWaitingText);
  EXPECT_TRUE(TheClient()->isServer);
  EXPECT_TRUE(mode().isServer);
  EXPECT_TRUE(sim.Logged("SWITCHED TO SERVER"));
  // The ball in play is kept and stops being a mirror, so from here on this machine moves it.
  EXPECT_FALSE(sim.First<Ball>()->dummy);
  EXPECT_NE(pig(0), nullptr) << "the host's pig stays for the next joiner";
}

// A mirror counts the contacts of the positions it is sent; taking over must not score them.
TEST_F(OnlineJoiner, TakingOverScoresNothingForTheMirrorsOwnBounces) {
  PlayingWithTheHost();
  Ball& mirror = *sim.First<Ball>();
  // One past the limit, for example 4 when maxBounces is 3: a count that would cost a point if it
  // were still standing when the joiner begins to judge the ball.
  mirror.bounces = mirror.maxBounces + 1;
  Members({kJoiner}, kJoiner);
  // The five extra steps run after the switch, giving the new server time to judge the ball it
  // took over.
  sim.Step(MpControl::kCheckEvery + 5);
  ASSERT_TRUE(TheClient()->isServer);
  EXPECT_EQ(mode().p1score, 0);
  EXPECT_EQ(mode().p2score, 0);
}

}  // namespace
