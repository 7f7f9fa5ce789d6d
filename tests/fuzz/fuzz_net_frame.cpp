// Network frames come from other machines. The first byte picks the route and how the rest is cut
// into stream deliveries; the rest is read as one frame and as a stream. Nothing may crash, and
// every message the reader accepts must survive being written again and read back.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "ballgame/net/net_frame.h"
#include "ballgame/net/net_reader.h"
#include "ballgame/net/net_stream.h"

namespace {

// Writes each accepted message again, into a frame of its own route.
struct Rewriter : NetMessageSink {
  NetFrameBuffer<NetStream::kLimit> out;
  NetRoute route;
  int messages = 0;
  explicit Rewriter(NetRoute r) : route(r) {}
  std::optional<std::uint64_t> Id(std::uint64_t id) const {
    return route == NetRoute::FromServer ? std::optional<std::uint64_t>(id) : std::nullopt;
  }
  void Count(bool written) {
    if (!written) std::abort();  // what was read in range must write again
    ++messages;
  }
  void OnGreeting(int slot, std::string_view outfit) override { Count(BufferGreeting(out.frame, kGreetingCode, slot, outfit)); }
  void OnAction(int a, int c, int v) override { Count(BufferAction(out.frame, a, c, v)); }
  void OnPoke() override { Count(BufferPoke(out.frame)); }
  void OnInput(int code) override { Count(BufferInput(out.frame, code)); }
  void OnBall(int i, int x, int y, int d, int s) override { Count(BufferBallPosition(out.frame, i, x, y, d, s)); }
  void OnSetup(const NetSetup& s, std::string_view level) override { Count(BufferBallModeSetup(out.frame, s, level)); }
  void OnPlayerList(std::uint64_t me, std::span<const NetPlayerEntry> players) override {
    Count(BufferPlayerList(out.frame, me, players));
  }
  void OnPosition(std::uint64_t id, int x, int y, int d, int h, int v) override {
    Count(BufferPosition(out.frame, x, y, d, h, v, Id(id)));
  }
  void OnOutfit(std::uint64_t id, std::string_view kind) override { Count(BufferOutfit(out.frame, kind, Id(id))); }
};

struct Counter : NetMessageSink {
  int messages = 0;
  void OnGreeting(int, std::string_view) override { ++messages; }
  void OnAction(int, int, int) override { ++messages; }
  void OnPoke() override { ++messages; }
  void OnInput(int) override { ++messages; }
  void OnBall(int, int, int, int, int) override { ++messages; }
  void OnSetup(const NetSetup&, std::string_view) override { ++messages; }
  void OnPlayerList(std::uint64_t, std::span<const NetPlayerEntry>) override { ++messages; }
  void OnPosition(std::uint64_t, int, int, int, int, int) override { ++messages; }
  void OnOutfit(std::uint64_t, std::string_view) override { ++messages; }
};

void ReadAndRewrite(std::span<const std::uint8_t> frame, NetRoute route) {
  Rewriter first(route);
  NetFrameRead(frame, NetStream::kLimit, route, first);
  if (first.messages == 0) return;
  Counter again;
  if (NetFrameRead(NetFrameSend(first.out.frame), NetStream::kLimit, route, again) != NetRead::Whole ||
      again.messages != first.messages)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const NetRoute route = static_cast<NetRoute>(data[0] % 3);
  const std::size_t piece = 1 + data[0] / 3 % 16;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  ReadAndRewrite(rest, route);
  NetStream stream;
  for (std::size_t at = 0; at < rest.size(); at += piece)
    if (!stream.Feed(rest.subspan(at, std::min(piece, rest.size() - at)),
                     [&](std::span<const std::uint8_t> frame) { ReadAndRewrite(frame, route); }))
      break;
  return 0;
}
