// A download result's rows come from other players. The first byte picks the board (the
// hundred-wolves board shows times); the rest is the result's entries text. Nothing may crash,
// and every row the panel would show must be one it can show.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "progress/leaderboard_rows.h"

namespace {

bool Continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void CheckName(const std::string& name) {
  std::size_t letters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto byte = static_cast<unsigned char>(name[i]);
    if (byte < 0x20 || byte == 0x7F) std::abort();  // would break or garble the line
    if (byte >= 'a' && byte <= 'z') std::abort();    // shown upper-cased
    if (!Continuation(byte)) ++letters;
  }
  if (letters > kBoardNameChars) std::abort();
  if (!name.empty() && Continuation(static_cast<unsigned char>(name[0]))) std::abort();
}

void CheckScore(const std::string& score, bool times) {
  if (score.empty()) std::abort();
  if (times) return;
  const long long value = std::stoll(score);
  if (value > 999999 || std::to_string(value) != score) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  eng::SetLogSink([](std::string_view) {});
  const bool times = data[0] % 2 == 1;
  const std::string board = times ? kHundredWolvesBoard : "lead_forest_201901";
  const BoardResult result =
      BoardResultRead(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), board);
  if (result.hasList && !result.decoded) std::abort();
  if (result.shown.size() > kBoardRowsShown || result.shown.size() > result.rowCount) std::abort();
  for (const BoardRow& row : result.shown) {
    if (row.rank < 1) std::abort();
    CheckName(row.name);
    CheckScore(row.score, times);
  }
  return 0;
}
