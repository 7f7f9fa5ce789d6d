// Leaderboard rows come from other players: decoding any bytes must never crash, and
// whatever decodes must survive a round trip through the encoder.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/bridges/steam_types.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto rows = eng::ParseLeaderboardEntries(text);
  if (!rows) return 0;
  auto again = eng::ParseLeaderboardEntries(eng::LeaderboardEntriesJson(*rows));
  if (!again || again->size() != rows->size()) std::abort();
  return 0;
}
