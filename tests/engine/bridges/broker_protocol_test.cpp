/*
 * Tests the message format between a broker and its clients: messages are encoded to bytes, joined
 * into one stream and fed back in pieces of several sizes. The stream reader hands each finished
 * message to a callback and returns false once the bytes make no sense. After such a failure it
 * stays closed, even for a well-formed message.
 */
#include "engine/bridges/broker_protocol.h"

#include <gtest/gtest.h>

namespace {

using namespace eng::broker;

// Feeds the bytes in pieces and collects the messages in the order they come out. The piece size
// must not be 0, or the loop would never advance. The last piece is cut to what is left: 10 bytes
// in pieces of 3 go in as 3, 3, 3 and 1.
std::vector<Message> FeedAll(Stream& stream, const std::vector<std::uint8_t>& bytes, std::size_t piece, bool* ok) {
  std::vector<Message> got;
  *ok = true;
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    *ok = stream.Feed(std::span(bytes).subspan(at, n), [&](const Message& m) { got.push_back(m); }) && *ok;
  }
  return got;
}

TEST(BrokerProtocol, MessagesSurviveAnyCuttingOfTheStream) {
  Message members = Say(Op::Members, 77);
  members.other = 5;
  members.members = {5, 6};
  Message hello = SayText(Op::Hello, 5, "Hoggy");
  hello.other = 9;
  const std::vector<Message> sent = {hello, members, SayBytes(Op::Packet, 6, {3, 0, 6}), SayResult(Op::Joined, 77, false),
                                     SayText(Op::Persona, 6, "")};
  std::vector<std::uint8_t> stream;
  for (const Message& m : sent) {
    const auto bytes = Encode(m);
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  // Single bytes cut at every possible place, so the reader must keep an unfinished message
  // between calls. The full size brings five messages in one call, so it must also hand on several
  // at once.
  for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, stream.size()}) {
    SCOPED_TRACE(piece);
    Stream s;
    bool ok = false;
    const auto got = FeedAll(s, stream, piece, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(got.size(), sent.size());
    EXPECT_EQ(got[0].text, "Hoggy");
    EXPECT_EQ(got[0].other, 9u);
    EXPECT_EQ(got[1].members, (std::vector<eng::SteamId>{5, 6}));
    EXPECT_EQ(got[2].bytes, (std::vector<std::uint8_t>{3, 0, 6}));
    EXPECT_FALSE(got[3].success);
    EXPECT_EQ(got[4].op, Op::Persona);
  }
}

TEST(BrokerProtocol, AStreamThatCannotBeFollowedCloses) {
  struct Case {
    const char* why;
    std::vector<std::uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"length 0", {0, 0, 0, 0}},
      {"over the limit", {0, 0, 2, 0, 1}},
      {"unknown operation", {1, 0, 0, 0, 99}},
      {"bytes left over", {3, 0, 0, 0, 4, 1, 2}},
      {"a cut field", {5, 0, 0, 0, 3, 1, 2, 3, 4}},
      {"a text without its end", {18, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'a'}},
      {"a create for nobody", {2, 0, 0, 0, 2, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Stream s;
    int heard = 0;
    EXPECT_FALSE(s.Feed(c.bytes, [&](const Message&) { ++heard; }));
    EXPECT_EQ(heard, 0);
    // This message is valid by itself, so a refusal here can come only from the earlier failure.
    const auto poke = Encode(Say(Op::Leave));
    EXPECT_FALSE(s.Feed(poke, [&](const Message&) { ++heard; })) << "nothing after it is read";
    EXPECT_EQ(heard, 0);
  }
}

TEST(BrokerProtocol, ATooLongPersonaIsNotSent) {
  // The limit itself is still allowed. One byte more gives an empty encoding, which is how the
  // caller learns that nothing can be sent.
  EXPECT_TRUE(Encode(SayText(Op::Persona, 1, std::string(kMaxPersonaBytes + 1, 'x'))).empty());
  EXPECT_FALSE(Encode(SayText(Op::Persona, 1, std::string(kMaxPersonaBytes, 'x'))).empty());
}

}  // namespace
