// What the Steam stand-in and its broker read from each other comes over a socket. The first
// byte picks how the rest is cut into deliveries. Nothing may crash, and every message read
// must encode again to the same message.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/bridges/broker_protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::size_t piece = 1 + data[0] % 32;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  eng::broker::Stream stream;
  const auto check = [](const eng::broker::Message& m) {
    const auto bytes = eng::broker::Encode(m);
    if (bytes.size() < 4) std::abort();
    const auto again = eng::broker::Decode(std::span(bytes).subspan(4));
    if (!again || again->op != m.op || again->id != m.id || again->other != m.other || again->text != m.text ||
        again->members != m.members || again->bytes != m.bytes || again->success != m.success)
      std::abort();
  };
  for (std::size_t at = 0; at < rest.size(); at += piece)
    if (!stream.Feed(rest.subspan(at, std::min(piece, rest.size() - at)), check)) break;
  return 0;
}
