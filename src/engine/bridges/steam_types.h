#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/async.h"

namespace eng {

using SteamId = std::uint64_t;

enum class LeaderboardFilter { Top10, AroundUser, Friends };
// Numbered as the game passes them.
enum class LobbyType { Private = 0, FriendsOnly = 1, Public = 2 };
enum class P2PSend { Unreliable = 0, UnreliableNoDelay = 1, Reliable = 2, ReliableWithBuffering = 3 };

struct LeaderboardEntry {
  int rank = 0;
  std::string name;
  double score = 0;
  SteamId user = 0;
  bool operator==(const LeaderboardEntry&) const = default;
};

struct P2PPacket {
  SteamId sender = 0;
  std::vector<std::uint8_t> data;
};

struct WorkshopQuery {
  int list = 0;
  int match = 0;
  int sort = 0;
  int page = 1;
};

struct WorkshopItem {
  std::uint64_t publishedFileId = 0;
  std::string title;
};

struct WorkshopItemUpdate {
  std::uint32_t appId = 0;
  std::uint64_t itemId = 0;
  std::string title;
  std::string description;
  int visibility = 0;
  std::vector<std::string> tags;
  std::string previewFile;
  std::string contentFolder;
  std::string changeNote;
};

struct WorkshopUpdateProgress {
  int statusCode = 0;
  std::string status;
  std::uint64_t bytesProcessed = 0;
  std::uint64_t bytesTotal = 0;
};

// Event types and the fields each carries (besides "event_type"):
//  leaderboard_find      "id", "lb_name", "found"
//  leaderboard_download  "id", "lb_name", "status" (1 found), "num_entries", "entries": JSON text
//                        {"entries":[{"rank","name","score","userID"}]} (userID as text)
//  user_persona_name     "steamid" (text), "persona_name"
//  lobby_created, lobby_joined, lobby_join_requested
//                        "lobby_id" (text), "lobby_id_high", "lobby_id_low", "success"
//  ugc_query             "id", "result", "num_results", "results_list": JSON text
//                        [{"published_file_id","title"}]
//  ugc_create_item       "id", "result", "published_file_id"
//  ugc_item_update       "id", "result"
namespace steam_event {
inline constexpr const char* kLeaderboardFind = "leaderboard_find";
inline constexpr const char* kLeaderboardDownload = "leaderboard_download";
inline constexpr const char* kPersonaName = "user_persona_name";
inline constexpr const char* kLobbyCreated = "lobby_created";
inline constexpr const char* kLobbyJoined = "lobby_joined";
inline constexpr const char* kLobbyJoinRequested = "lobby_join_requested";
inline constexpr const char* kWorkshopQuery = "ugc_query";
inline constexpr const char* kWorkshopCreateItem = "ugc_create_item";
inline constexpr const char* kWorkshopItemUpdate = "ugc_item_update";
}  // namespace steam_event

AsyncEvent SteamEvent(const std::string& type);
// Adds "lobby_id" as text and its two 32-bit halves as numbers.
AsyncEvent& SetLobbyFields(AsyncEvent& event, SteamId lobby);
SteamId SteamIdFromHalves(double high, double low);
std::string SteamIdText(SteamId id);
std::optional<SteamId> SteamIdFromText(const std::string& text);

// The rows of a board (sorted by rank) that a filter asks for: ranks 1 to 10; from 4 above
// the user to 5 below; or the user and their friends.
std::vector<LeaderboardEntry> SelectLeaderboardRows(const std::vector<LeaderboardEntry>& board,
                                                    LeaderboardFilter filter, SteamId user,
                                                    const std::set<SteamId>& friends);
std::string LeaderboardEntriesJson(const std::vector<LeaderboardEntry>& entries);
std::optional<std::vector<LeaderboardEntry>> ParseLeaderboardEntries(const std::string& json);
std::string WorkshopItemsJson(const std::vector<WorkshopItem>& items);

}  // namespace eng
