#pragma once
// An online ball match on one machine: the game's own Steam is scripted, the other peer is
// played by the test through the packets it injects and reads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ballgame/ball_button.h"
#include "ballgame/ball_game.h"
#include "ballgame/ball_match.h"
#include "ballgame/client.h"
#include "ballgame/mp_control.h"
#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_reader.h"
#include "ballgame/steam_network.h"
#include "engine/bridges/fake_steam.h"

namespace online {

inline constexpr eng::SteamId kHost = 76561198000000001ull, kJoiner = 76561198000000002ull,
                              kOther = 76561198000000003ull;

// Every message of a frame, as text ("greeting 0 default", "input 40", ...).
class Recorder : public NetMessageSink {
 public:
  std::vector<std::string> lines;
  void OnGreeting(int slot, std::string_view outfit) override { Add("greeting " + std::to_string(slot) + " " + std::string(outfit)); }
  void OnAction(int action, int code, int value) override {
    Add("action " + std::to_string(action) + " " + std::to_string(code) + " " + std::to_string(value));
  }
  void OnPoke() override { Add("poke"); }
  void OnInput(int code) override { Add("input " + std::to_string(code)); }
  void OnBall(int index, int, int, int, int) override { Add("ball " + std::to_string(index)); }
  void OnSetup(const NetSetup& s, std::string_view level) override {
    Add("setup " + std::to_string(s.maxScore) + " " + std::string(level));
  }
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

 private:
  void Add(std::string line) { lines.push_back(std::move(line)); }
};

// A frame of messages as another peer would send it.
class Frame {
 public:
  Frame& Greeting(int slot, const std::string& outfit) { return Did(BufferGreeting(f_.frame, kGreetingCode, slot, outfit)); }
  Frame& Action(int action, int code, int value) { return Did(BufferAction(f_.frame, action, code, value)); }
  Frame& Poke() { return Did(BufferPoke(f_.frame)); }
  Frame& Input(int code) { return Did(BufferInput(f_.frame, code)); }
  Frame& BallAt(int index, double x, double y) { return Did(BufferBallPosition(f_.frame, index, x, y, 45, 3)); }
  Frame& Setup(const NetSetup& s, const std::string& level) { return Did(BufferBallModeSetup(f_.frame, s, level)); }
  std::vector<std::uint8_t> Bytes() {
    const auto bytes = NetFrameSend(f_.frame);
    return {bytes.begin(), bytes.end()};
  }

 private:
  Frame& Did(bool written) {
    EXPECT_TRUE(written);
    return *this;
  }
  NetFrameBuffer<128> f_;
};

// The ball scene on the steam edition with Steam ready as `self`.
class OnlineMatch : public ::testing::Test {
 protected:
  void Enter(eng::SteamId self) {
    steam = &sim.UseFakeSteam();
    steam->SetReady(true, true);
    steam->SetUser(self, self == kHost ? "Hoggy" : "Snout");
    steam->SetPersona(kHost, "Hoggy");
    steam->SetPersona(kJoiner, "Snout");
    steam->SetPersona(kOther, "Trotter");
    BuildSettings build = sim::Edition("steam");
    build.multiplayer = true;
    ASSERT_NE(balltest::EnterBallGame(sim, build), nullptr);
  }
  // Hosting from the ball settings, with the lobby made.
  void Host() {
    Enter(kHost);
    SteamCreateLobby();
    sim.Step(2);
    ASSERT_TRUE(TheClient() && TheClient()->connected);
  }
  void Members(std::vector<eng::SteamId> members, eng::SteamId owner) { steam->SetLobbyMembers(std::move(members), owner); }
  void From(eng::SteamId sender, Frame& frame, int frames = 1) {
    steam->InjectPacket(sender, frame.Bytes());
    sim.Step(frames);
  }
  // What went to `to` since the last look, message by message.
  Recorder SentTo(eng::SteamId to) {
    Recorder r;
    const auto& sent = steam->sentPackets();
    for (; seen_ < sent.size(); ++seen_) {
      if (sent[seen_].to == to) NetFrameRead(sent[seen_].data, 128, NetRoute::Lobby, r);
    }
    return r;
  }
  BallMode& mode() { return *sim.First<BallMode>(); }
  Player* pig(int slot) { return BallSlotPig(mode(), slot); }
  int BallCount() { return static_cast<int>(eng::Count<Ball>()); }

  sim::GameSim sim;
  eng::FakeSteam* steam = nullptr;

 private:
  std::size_t seen_ = 0;
};

}  // namespace online
