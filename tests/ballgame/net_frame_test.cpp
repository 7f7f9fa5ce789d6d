/*
 * Checks the byte layout of network frames, the limits on writing them, the refusal of bad input
 * and the rebuilding of frames from a cut-up stream. The Buffer functions append messages to a
 * frame, NetFrameSend closes it and gives its bytes, and NetFrameRead takes them apart and hands
 * each accepted message to a sink. The first write after a send begins a new frame, so one buffer
 * serves for several frames in a row. The route given to the reader decides which messages it
 * accepts and whether they carry a player id.
 */
#include "ballgame/net/net_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ballgame/net/net_reader.h"
#include "ballgame/net/net_stream.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Closes the frame and copies its bytes, so a test can still compare them after the buffer has
// been filled again.
Bytes Sent(NetFrame& frame) {
  const auto sent = NetFrameSend(frame);
  return Bytes(sent.begin(), sent.end());
}

// Writes down every message it is handed, one line each.
struct Transcript : NetMessageSink {
  // In the order the messages were handed over, so comparing the whole list also checks the order
  // and that nothing extra came.
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
  void OnGreeting(int slot, std::string_view outfit) override {
    Add("greeting " + std::to_string(slot) + " " + std::string(outfit));
  }
  void OnAction(int a, int c, int v) override {
    Add("action " + std::to_string(a) + " " + std::to_string(c) + " " + std::to_string(v));
  }
  void OnPoke() override { Add("poke"); }
  void OnInput(int code) override { Add("input " + std::to_string(code)); }
  void OnBall(int i, int x, int y, int d, int s) override {
    Add("ball " + std::to_string(i) + " " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(d) +
        " " + std::to_string(s));
  }
  // std::to_string writes six decimals, so the first three characters turn 0.300000 into 0.3 and
  // hide the rounding of a float.
  void OnSetup(const NetSetup& s, std::string_view level) override {
    Add("setup " + std::to_string(s.ballGrav).substr(0, 3) + " " + std::to_string(s.ballSize).substr(0, 3) + " " +
        std::to_string(s.maxHits) + " " + std::to_string(s.maxSpeed) + " " + std::to_string(s.maxScore) + " " +
        std::to_string(s.balls) + " " + std::to_string(s.playerHp) + " " + std::to_string(s.buttons) + " " +
        std::string(level));
  }
  void OnPlayerList(std::uint64_t me, std::span<const NetPlayerEntry> players) override {
    std::string line = "players " + std::to_string(me);
    for (const NetPlayerEntry& p : players) line += " " + std::to_string(p.id) + ":" + std::string(p.kind);
    Add(line);
  }
  void OnPosition(std::uint64_t id, int x, int y, int d, int h, int v) override {
    Add("position " + std::to_string(id) + " " + std::to_string(x) + " " + std::to_string(y) + " " +
        std::to_string(d) + " " + std::to_string(h) + " " + std::to_string(v));
  }
  void OnOutfit(std::uint64_t id, std::string_view kind) override {
    Add("outfit " + std::to_string(id) + " " + std::string(kind));
  }
};

// A setup that the reader accepts, in the order gravity, size, touches, speed, score, balls, hit
// points, buttons. The touches of -1 show that this field is signed.
const NetSetup kSetup{0.3f, 0.9f, -1, 25, 5, 2, 3, 1};

// A frame starts with its length in two bytes, low byte first, counting those two as well; then
// come the messages, each led by a one-byte id. A lone poke is therefore 3, 0, 6.
TEST(NetFrame, FramesHaveTheLayoutPeersExpect) {
  NetFrameBuffer<128> client;
  BufferPoke(client.frame);
  EXPECT_EQ(Sent(client.frame), (Bytes{3, 0, 6}));

  BufferGreeting(client.frame, kGreetingCode, 0, "default");
  // Two bytes of length, the id, two each for code and slot, then seven letters and the closing
  // zero: 2 + 1 + 2 + 2 + 8 = 15.
  EXPECT_EQ(Sent(client.frame), (Bytes{15, 0, 2, 2, 0, 0, 0, 'd', 'e', 'f', 'a', 'u', 'l', 't', 0}));

  BufferPoke(client.frame);
  BufferBallPosition(client.frame, 0, 100, 200, 45, 7);
  BufferBallPosition(client.frame, 1, 300, 50, -135, 12);
  EXPECT_EQ(client.frame.msgCount, 3);
  const Bytes three = Sent(client.frame);
  // 2 for the length, 1 for the poke and 10 for each ball, whose id and index take a byte each and
  // its four numbers two each.
  EXPECT_EQ(three.size(), 23u);
  EXPECT_EQ(three[0], 23);
  EXPECT_EQ(Sent(client.frame), three) << "a second recipient gets the same whole frame";
  EXPECT_FALSE(client.frame.bufferOpen);
  EXPECT_EQ(client.frame.bufferLen, 23u);
}

// Numbers are rounded and then held to their field instead of wrapping round. A ball's x and y are
// unsigned 16-bit, so 70000.4 reads back as 65535 and -37 as 0; direction and speed are signed, so
// 400.6 gives 401 and -40000 gives -32768.
TEST(NetFrame, WhatIsWrittenReadsBackHeldToItsFields) {
  NetFrameBuffer<128> lobby;
  BufferGreeting(lobby.frame, kGreetingCode, 1, "beach");
  BufferAction(lobby.frame, 5, 1, 3);
  BufferInput(lobby.frame, 39);
  BufferBallPosition(lobby.frame, 1, 70000.4, -37, 400.6, -40000);  // a fresh serve is above the view
  BufferBallModeSetup(lobby.frame, kSetup, "levelPirateShip");
  Transcript got;
  EXPECT_EQ(NetFrameRead(Sent(lobby.frame), 128, NetRoute::Lobby, got), NetRead::Whole);
  EXPECT_EQ(got.lines, (std::vector<std::string>{"greeting 1 beach", "action 5 1 3", "input 39",
                                                 "ball 1 65535 0 401 -32768",
                                                 "setup 0.3 0.9 -1 25 5 2 3 1 levelPirateShip"}));

  NetFrameBuffer<512> server;
  const NetPlayerEntry players[] = {{0, "basicWolf"}, {1, "grannyWolf"}, {2, "basicWolf"}};
  BufferPlayerList(server.frame, 2, players);
  // The last argument is the player id that the server adds. The raw frame further down leaves it
  // out, and the reader then reports id 0 on the way to the server.
  BufferPosition(server.frame, 320, 400, -1, 3.4, -6, 7);
  BufferOutfit(server.frame, "policeWolf", 1);
  Transcript client;
  EXPECT_EQ(NetFrameRead(Sent(server.frame), 512, NetRoute::FromServer, client), NetRead::Whole);
  EXPECT_EQ(client.lines, (std::vector<std::string>{"players 2 0:basicWolf 1:grannyWolf 2:basicWolf",
                                                    "position 7 320 400 -1 3 -6", "outfit 1 policeWolf"}));

  NetFrameBuffer<128> raw;
  BufferPosition(raw.frame, 10, 20, 1, 0, 0);
  BufferOutfit(raw.frame, "swatWolf");
  BufferPoke(raw.frame);
  Transcript atServer;
  EXPECT_EQ(NetFrameRead(Sent(raw.frame), 512, NetRoute::ToServer, atServer), NetRead::Whole);
  EXPECT_EQ(atServer.lines, (std::vector<std::string>{"position 0 10 20 1 0 0", "outfit 0 swatWolf", "poke"}));
}

// A message that does not fit is refused as a whole and leaves the length and the count as they
// were, so the frame can still be sent or take something shorter.
TEST(NetFrame, WritersNeverPassTheBuffer) {
  NetFrameBuffer<128> client;
  int written = 0;
  while (BufferBallPosition(client.frame, 0, 1, 2, 3, 4)) ++written;
  // Twelve balls fill 2 + 120 = 122 bytes and one more would need 132. The poke then makes it 123.
  EXPECT_EQ(written, 12) << "2 + 12 x 10 bytes fit 128, a 13th does not";
  EXPECT_EQ(client.frame.msgCount, 12) << "the refused message left no trace";
  EXPECT_TRUE(BufferPoke(client.frame)) << "a smaller message still fits";
  EXPECT_EQ(Sent(client.frame).size(), 123u);

  // The send above closed the full frame, so these greetings start an empty one and only the limit
  // on the text can refuse them.
  EXPECT_FALSE(BufferGreeting(client.frame, kGreetingCode, 0, std::string(33, 'x'))) << "texts hold 32 bytes";
  EXPECT_TRUE(BufferGreeting(client.frame, kGreetingCode, 0, std::string(32, 'x')));

  // The fullest frame a peer sends in one game frame: two balls, a poke, both scores, a start,
  // the setup and a greeting with the longest outfit id.
  NetFrameBuffer<128> host;
  // The chain stops at the first refusal, so a true result means that every message found room in
  // the same 128 bytes.
  EXPECT_TRUE(BufferBallPosition(host.frame, 0, 1, 2, 3, 4) && BufferBallPosition(host.frame, 1, 1, 2, 3, 4) &&
              BufferPoke(host.frame) && BufferAction(host.frame, 5, 0, 3) && BufferAction(host.frame, 5, 1, 2) &&
              BufferAction(host.frame, 1, 0) && BufferBallModeSetup(host.frame, kSetup, "levelPirateShip") &&
              BufferGreeting(host.frame, kGreetingCode, 1, std::string(32, 'o')));
}

// Three outcomes are kept apart. A wrong length refuses the frame before anything is carried out;
// an unknown id or a cut message stops the reading but keeps what came before; a message with a
// bad value or on the wrong route is skipped, and the rest is still read as Whole.
TEST(NetFrame, TheReaderRefusesWhatIsMalformed) {
  struct Case {
    const char* what;
    Bytes frame;
    NetRoute route;
    NetRead result;
    // What the sink must have received, also when the reading stopped halfway.
    std::vector<std::string> carriedOut;
  };
  const std::vector<Case> cases{
      {"too short", {2, 0}, NetRoute::Lobby, NetRead::Refused, {}},
      {"length under 3", {2, 0, 6}, NetRoute::Lobby, NetRead::Refused, {}},
      {"length past what came", {5, 0, 6, 6}, NetRoute::Lobby, NetRead::Refused, {}},
      {"length short of what came", {3, 0, 6, 6}, NetRoute::Lobby, NetRead::Refused, {}},
      {"id 0 drops the rest", {5, 0, 6, 0, 6}, NetRoute::Lobby, NetRead::Stopped, {"poke"}},
      {"unknown id drops the rest", {5, 0, 6, 11, 6}, NetRoute::Lobby, NetRead::Stopped, {"poke"}},
      {"a cut ball", {8, 0, 6, 9, 0, 1, 0, 2}, NetRoute::Lobby, NetRead::Stopped, {"poke"}},
      {"a text with no end", {9, 0, 2, 2, 0, 0, 0, 'a', 'b'}, NetRoute::Lobby, NetRead::Stopped, {}},
      {"input codes are arrows", {11, 0, 8, 36, 0, 8, 41, 0, 8, 37, 0}, NetRoute::Lobby, NetRead::Whole, {"input 37"}},
      {"greeting slot 2", {8, 0, 2, 2, 0, 2, 0, 0}, NetRoute::Lobby, NetRead::Whole, {}},
      {"greeting of another code", {8, 0, 2, 3, 0, 0, 0, 0}, NetRoute::Lobby, NetRead::Whole, {}},
      {"positions do not come by the lobby", {11, 0, 4, 1, 0, 2, 0, 0, 0, 0, 6}, NetRoute::Lobby, NetRead::Whole,
       {"poke"}},
      {"balls do not come from the raw server", {13, 0, 9, 0, 1, 0, 1, 0, 0, 0, 0, 0, 6}, NetRoute::FromServer,
       NetRead::Whole, {"poke"}},
  };
  for (const Case& c : cases) {
    Transcript got;
    EXPECT_EQ(NetFrameRead(c.frame, 128, c.route, got), c.result) << c.what;
    EXPECT_EQ(got.lines, c.carriedOut) << c.what;
  }

  NetFrameBuffer<512> big;
  // Twenty balls make 202 bytes: fine for the 512-byte writer, too long for a reader with a limit
  // of 128.
  for (int i = 0; i < 20; ++i) BufferBallPosition(big.frame, 0, 1, 2, 3, 4);
  Transcript got;
  EXPECT_EQ(NetFrameRead(Sent(big.frame), 128, NetRoute::Lobby, got), NetRead::Refused) << "longer than the buffer";

  // A setup with one bad field or an unknown level name, the rest being acceptable, so each case
  // tests a single check.
  struct BadSetup {
    const char* what;
    NetSetup setup;
    const char* level;
  };
  for (const BadSetup& b : {BadSetup{"no touches", {0.3f, 0.9f, 0, 25, 5, 2, 3, 1}, "levelCity"},
                            BadSetup{"no speed", {0.3f, 0.9f, 5, 0, 5, 2, 3, 1}, "levelCity"},
                            BadSetup{"score the menu has not", {0.3f, 0.9f, 5, 25, 4, 2, 3, 1}, "levelCity"},
                            BadSetup{"gravity the menu has not", {0.2f, 0.9f, 5, 25, 5, 2, 3, 1}, "levelCity"},
                            BadSetup{"no such level", kSetup, "levelMoon"}}) {
    NetFrameBuffer<128> f;
    BufferBallModeSetup(f.frame, b.setup, b.level);
    Transcript seen;
    NetFrameRead(Sent(f.frame), 128, NetRoute::Lobby, seen);
    // The setup must be dropped whole, without any of its values reaching the sink.
    EXPECT_TRUE(seen.lines.empty()) << b.what;
  }
}

// Both frames must come out once, in order, however the bytes are split. Pieces of 1 cut even the
// length field in two, 3 and 7 cut across messages, and the full size brings both frames in a
// single call.
TEST(NetStream, FramesComeBackWhateverTheDeliveriesCutThem) {
  NetFrameBuffer<512> a, b;
  BufferPosition(a.frame, 1, 2, 1, 0, 0, 9);
  BufferOutfit(b.frame, "basicWolf", 3);
  Bytes both = Sent(a.frame);
  const Bytes second = Sent(b.frame);
  both.insert(both.end(), second.begin(), second.end());

  for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, both.size()}) {
    NetStream stream;
    Transcript got;
    for (std::size_t at = 0; at < both.size(); at += piece) {
      // The last piece may be shorter than the others, so its size is held to what is left.
      const auto chunk = std::span(both).subspan(at, std::min(piece, both.size() - at));
      ASSERT_TRUE(stream.Feed(chunk, [&](std::span<const std::uint8_t> f) {
        NetFrameRead(f, NetStream::kLimit, NetRoute::FromServer, got);
      }));
    }
    EXPECT_EQ(got.lines, (std::vector<std::string>{"position 9 1 2 1 0 0", "outfit 3 basicWolf"})) << piece;
  }

  // The lengths are 2, too small for any message; 513, from 1 + 2 x 256; and 65535 after one good
  // poke. Each must make Feed return false.
  for (const Bytes& broken : {Bytes{2, 0}, Bytes{1, 2, 0}, Bytes{3, 0, 6, 0xFF, 0xFF}}) {
    NetStream stream;
    int frames = 0;
    EXPECT_FALSE(stream.Feed(broken, [&](std::span<const std::uint8_t>) { ++frames; }));
    EXPECT_FALSE(stream.Feed(Bytes{3, 0, 6}, [&](std::span<const std::uint8_t>) { ++frames; })) << "stays closed";
    // Allows for the good poke that stands before the bad length in the third case, and no more
    // than that.
    EXPECT_LE(frames, 1);
  }
}

}  // namespace
