/*
 * Converts Steam data between the engine's structs and the forms the game reads: event fields, id
 * text and JSON. Ids travel as text or as two 32-bit halves because a double cannot hold every
 * 64-bit value exactly. Leaderboard rows are first chosen by SelectLeaderboardRows, then written
 * by LeaderboardEntriesJson, whose output ParseLeaderboardEntries reads back. The readers tolerate
 * wrong field types by using defaults, and report failure only when the text as a whole is
 * unusable.
 */
#include "engine/bridges/steam_types.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

namespace eng {
namespace {

// With the user's own row these make ten, the same size as the top list.
constexpr int kRowsAbove = 4;
constexpr int kRowsBelow = 5;
constexpr std::size_t kTopRows = 10;

// The type is checked first because get would throw on a value of another type; a missing or
// mistyped field reads as 0.
double NumberAt(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::string TextAt(const nlohmann::json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

AsyncEvent SteamEvent(const std::string& type) {
  AsyncEvent event;
  event.kind = AsyncKind::Steam;
  event.Set("event_type", type);
  return event;
}

// Each half fits a double exactly: lobby 0x0186000000000001 gives high 25559040 and low 1.
AsyncEvent& SetLobbyFields(AsyncEvent& event, SteamId lobby) {
  return event.Set("lobby_id", SteamIdText(lobby))
      .Set("lobby_id_high", static_cast<double>(lobby >> 32))
      .Set("lobby_id_low", static_cast<double>(lobby & 0xffffffffu));
}

SteamId SteamIdFromHalves(double high, double low) {
  // The range test precedes the cast, since converting an out-of-range double to an integer is
  // undefined. A negative, too large or NaN half becomes 0; a fraction is cut off.
  const auto half = [](double v) { return v >= 0 && v <= 4294967295.0 ? static_cast<SteamId>(v) : SteamId{0}; };
  return (half(high) << 32) | half(low);
}

std::string SteamIdText(SteamId id) { return std::to_string(id); }

std::optional<SteamId> SteamIdFromText(const std::string& text) {
  SteamId id = 0;
  const char* end = text.data() + text.size();
  auto [ptr, error] = std::from_chars(text.data(), end, id);
  // The whole text must be one number: "12a" stops before the end, and "-1" or a value above 64
  // bits gives an error, so each returns nothing.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return id;
}

std::vector<LeaderboardEntry> SelectLeaderboardRows(const std::vector<LeaderboardEntry>& board,
                                                    LeaderboardFilter filter, SteamId user,
                                                    const std::set<SteamId>& friends) {
  std::vector<LeaderboardEntry> rows;
  switch (filter) {
    case LeaderboardFilter::Top10:
      rows.assign(board.begin(), board.begin() + static_cast<long>(std::min(kTopRows, board.size())));
      break;
    case LeaderboardFilter::AroundUser: {
      auto own = std::find_if(board.begin(), board.end(), [&](const LeaderboardEntry& e) { return e.user == user; });
      // A user with no row on the board gets an empty list, not the top rows.
      if (own == board.end()) break;
      const long at = own - board.begin();
      // The window is cut at the board's ends and not refilled: a user at index 2 of 20 gets
      // indexes 0 to 7, eight rows. `last` is one past the final row.
      const long first = std::max(0L, at - kRowsAbove);
      const long last = std::min(static_cast<long>(board.size()), at + kRowsBelow + 1);
      rows.assign(board.begin() + first, board.begin() + last);
      break;
    }
    case LeaderboardFilter::Friends:
      // Copying in board order keeps the rows sorted by rank.
      std::copy_if(board.begin(), board.end(), std::back_inserter(rows),
                   [&](const LeaderboardEntry& e) { return e.user == user || friends.count(e.user) != 0; });
      break;
  }
  return rows;
}

std::string LeaderboardEntriesJson(const std::vector<LeaderboardEntry>& entries) {
  nlohmann::json rows = nlohmann::json::array();
  for (const LeaderboardEntry& e : entries)
    rows.push_back({{"rank", e.rank}, {"name", e.name}, {"score", e.score}, {"userID", SteamIdText(e.user)}});
  // Names come from other players: never let a bad byte sequence stop the encoding.
  return nlohmann::json{{"entries", rows}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::vector<LeaderboardEntry>> ParseLeaderboardEntries(const std::string& json) {
  // With exceptions off, malformed text yields a discarded value, which is not an object and so
  // returns nothing below.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  auto list = parsed.find("entries");
  if (list == parsed.end() || !list->is_array()) return std::nullopt;
  std::vector<LeaderboardEntry> entries;
  for (const nlohmann::json& row : *list) {
    // One bad row is skipped without losing the rest.
    if (!row.is_object()) continue;
    LeaderboardEntry entry;
    // Clamped before the cast so that it fits an int: -3 becomes 0 and 1e12 becomes 2147483647.
    entry.rank = static_cast<int>(std::clamp(NumberAt(row, "rank"), 0.0, 2147483647.0));
    entry.name = TextAt(row, "name");
    entry.score = NumberAt(row, "score");
    // User ids are stored as text; a missing or malformed one becomes 0.
    entry.user = SteamIdFromText(TextAt(row, "userID")).value_or(0);
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string WorkshopItemsJson(const std::vector<WorkshopItem>& items) {
  nlohmann::json list = nlohmann::json::array();
  for (const WorkshopItem& item : items)
    list.push_back({{"published_file_id", item.publishedFileId}, {"title", item.title}});
  // As with player names, invalid UTF-8 in a title is replaced, where the default handler would
  // throw.
  return list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace eng
