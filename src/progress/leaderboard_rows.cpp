/*
 * Turns the JSON text of a board into rows ready to draw. BoardResultRead decodes it, sends up to
 * ten entries through GoodRow and reports separately how far the reading got. GoodRow needs a good
 * rank, name and score together, and formats the last two for the panel. Nothing is kept between
 * calls.
 */
#include "progress/leaderboard_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/debug/debug_log.h"
#include "core/helpers/helpers_text.h"
#include "engine/services/json_value.h"

namespace {
constexpr double kMostShownScore = 999999;

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts characters: 0xC3 0xA9 is one.
bool Utf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// A whole rank from 1 up to the largest int.
std::optional<int> GoodRank(const eng::JsonValue& value) {
  if (value.GetType() != eng::JsonValue::Type::Number) return std::nullopt;
  const double rank = value.AsNumber();
  if (!std::isfinite(rank) || rank < 1 || rank > std::numeric_limits<std::int32_t>::max() || std::floor(rank) != rank)
    return std::nullopt;
  return static_cast<int>(rank);
}

// Steam keeps scores as 32-bit whole numbers; anything else is not a score.
std::optional<double> GoodScore(const eng::JsonValue& value) {
  if (value.GetType() != eng::JsonValue::Type::Number) return std::nullopt;
  const double score = value.AsNumber();
  if (!std::isfinite(score) || score < std::numeric_limits<std::int32_t>::min() ||
      score > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  // Drops the fraction towards zero: 12.9 becomes 12 and -12.9 becomes -12.
  return std::trunc(score);
}

std::optional<BoardRow> GoodRow(const eng::JsonValue& row, const std::string& board) {
  const std::optional<int> rank = GoodRank(row["rank"]);
  const eng::JsonValue& name = row["name"];
  const std::optional<double> score = GoodScore(row["score"]);
  if (!rank || name.GetType() != eng::JsonValue::Type::String || !score) return std::nullopt;
  return BoardRow{*rank, BoardShownName(name.AsString()), BoardShownScore(*score, board)};
}
}  // namespace

std::string BoardShownName(std::string_view name) {
  std::string shown;
  std::size_t characters = 0;
  for (char byte : name) {
    // The loop stops at the byte that starts the 21st character, so the 20th keeps all its bytes.
    if (!Utf8Continuation(byte) && ++characters > kBoardNameChars) break;
    shown += static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F ? ' ' : byte;
  }
  return UpperCaseAscii(shown);
}

std::string BoardShownScore(double score, const std::string& board) {
  if (board == kHundredWolvesBoard) return TimeFormatMs(static_cast<std::int64_t>(score));
  // The cap works upwards only: 1234567 shows as 999999, while -5 stays -5. The times above are
  // not capped.
  return std::to_string(static_cast<std::int64_t>(std::min(score, kMostShownScore)));
}

double BoardRankScale(int rank) {
  if (rank > 99999) return 0.5;
  if (rank > 9999) return 0.6;
  if (rank > 999) return 0.7;
  return 1;
}

BoardResult BoardResultRead(std::string_view entriesJson, const std::string& board) {
  BoardResult result;
  const eng::JsonResult decoded = eng::JsonDecode(entriesJson);
  if (!decoded.ok() || decoded.value.GetType() != eng::JsonValue::Type::Object) return result;
  result.decoded = true;
  const eng::JsonValue& list = decoded.value["entries"];
  if (list.GetType() != eng::JsonValue::Type::Array) return result;
  result.hasList = true;
  result.rowCount = list.Size();
  // A bad row is skipped, not replaced from further down: of 12 entries with one bad among the
  // first ten, nine are shown and rowCount is 12.
  for (std::size_t i = 0; i < std::min(kBoardRowsShown, list.Size()); ++i) {
    if (std::optional<BoardRow> row = GoodRow(list[i], board)) {
      result.shown.push_back(std::move(*row));
    } else {
      Log("Leaderboard row " + std::to_string(i) + " of " + board + " is not a good row; not shown");
    }
  }
  return result;
}
