/*
 * Carries a board request to Steam and brings the answer into the open panel. LoadLeaderboard
 * readies the panel and calls LeaderboardRequest, which files the request under its id in the
 * StatsManager. Later LeaderboardDownloadTake matches a Steam event to that id, has
 * BoardResultRead check the text and hands the good rows to ShowLeaderboardItems. The manager's
 * loading flag spans the wait, and its latestRequest decides which answer counts.
 */
#include "progress/leaderboard_download.h"

#include <cmath>
#include <limits>
#include <optional>

#include "core/debug/debug_log.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "progress/best_scores.h"
#include "progress/leaderboards.h"
#include "progress/score_display.h"
#include "progress/score_menus.h"
#include "progress/stats_manager.h"

namespace {
constexpr char kLaunchStat[] = "stat_launch_times";
constexpr char kTopTen[] = "top 10";

std::optional<eng::LeaderboardFilter> FilterOf(const std::string& word) {
  if (word == kTopTen) return eng::LeaderboardFilter::Top10;
  if (word == "me") return eng::LeaderboardFilter::AroundUser;
  if (word == "friends") return eng::LeaderboardFilter::Friends;
  return std::nullopt;
}

// A Steam statistic only when Steam holds a number for it.
std::optional<double> SteamNumber(const std::string& name) {
  const std::optional<double> value = SteamBridge().GetStat(name);
  if (!value || !std::isfinite(*value)) {
    Log("Steam has no number for " + name + "; left alone");
    return std::nullopt;
  }
  return value;
}

// Called for a decoded download; runcounted lets it add 1 once, so with 4 held Steam gets 5. The
// flag is set even if there was no number to add to. launchTimes is read back from Steam on each
// call.
void CountLaunch() {
  Config* config = ConfigInstance();
  if (!config) return;
  if (!config->runcounted) {
    if (const std::optional<double> launches = SteamNumber(kLaunchStat)) SteamBridge().SetStat(kLaunchStat, *launches + 1);
    config->runcounted = true;
  }
  if (const std::optional<double> launches = SteamNumber(kLaunchStat)) config->launchTimes = static_cast<int>(*launches);
}

// Other Steam results share the event: only a whole id that a request got is one of ours.
std::optional<int> RequestIdOf(const eng::AsyncEvent& event) {
  // A missing id reads as -1 and drops out here. The range is checked before the cast, since
  // converting a double outside int is undefined.
  const double id = event.Number("id", -1);
  if (!std::isfinite(id) || id < 0 || id > std::numeric_limits<int>::max() || std::floor(id) != id)
    return std::nullopt;
  return static_cast<int>(id);
}

// The first result of a launch without rows: the player has no row near them yet, so the
// board's top rows are asked for instead.
void FallBackToTopTen(StatsManager& stats, const std::string& board) {
  stats.hadToFallBack = true;
  if (Config* config = ConfigInstance()) config->leadFilter = kTopTen;
  UpdateLeadFilterMenu();
  LeaderboardRequest(stats, board, kTopTen);
}
}  // namespace

void LoadLeaderboard(const std::string& board, const std::string& filter) {
  StatsManager* stats = eng::First<StatsManager>();
  if (!Steam() || !stats) {
    // An empty board matches no panel, so this just clears the loading flag.
    LoadingCompleted("");
    return;
  }
  Log("LoadLeaderboard: " + board + " " + filter + " loading: " + LogValueText(stats->loading));
  ScoreDisplay* panel = ScorePanelOpen();
  // The panel takes the name really asked for, perhaps an older one from a history page, because
  // the answer looks the panel up by that name.
  const std::string asked = LeaderboardHistoryBoard(*stats, board);
  if (panel) {
    panel->leaderboard = asked;
    panel->ShowSpinner();
  }
  if (const std::optional<double> best = SteamNumber(SteamBestStatKey())) BestScoreSet(BestScoreKey(), *best);
  // No answer will come for a refused request, so the spinner and the flag are cleared here.
  if (LeaderboardRequest(*stats, asked, filter) < 0) {
    if (panel) panel->HideSpinner();
    stats->loading = false;
    return;
  }
  stats->loading = true;
}

int LeaderboardRequest(StatsManager& stats, const std::string& board, const std::string& filter) {
  const std::optional<eng::LeaderboardFilter> rows = FilterOf(filter);
  if (!rows) {
    Log("LeaderboardRequest: no such filter: " + filter);
    return -1;
  }
  const int id = SteamBridge().DownloadLeaderboard(board, *rows);
  if (id < 0) {
    Log("LeaderboardRequest: Steam refused the download of " + board);
    return -1;
  }
  stats.requests[id] = LeaderboardRequestEntry{board, filter};
  stats.latestRequest = id;
  return id;
}

void LoadingCompleted(const std::string& board) {
  if (ScoreDisplay* panel = board.empty() ? nullptr : LeaderboardGetDisplay(board)) panel->HideSpinner();
  if (StatsManager* stats = eng::First<StatsManager>()) stats->loading = false;
}

void ShowLeaderboardItems(const std::string& board, const std::vector<BoardRow>& rows) {
  ScoreDisplay* panel = LeaderboardGetDisplay(board);
  if (!panel) return;
  panel->message.clear();
  panel->ClearRows();
  const std::string persona = BoardShownName(SteamBridge().PersonaName());
  for (const BoardRow& row : rows) {
    ScoreItem& item = eng::Create<ScoreItem>(panel->x, panel->y);
    item.name = row.name;
    item.kills = row.score;
    item.rank = row.rank;
    // row.name is already cut and upper-cased, so the player's own name has to pass through the
    // same function to match.
    item.me = row.name == persona;
    panel->items.emplace_back(item);
  }
  if (!panel->topMenu.get()) ScoreMenusCreate(*panel);
  panel->Layout();
}

void LeaderboardDownloadTake(StatsManager& stats, const eng::AsyncEvent& event) {
  if (event.kind != eng::AsyncKind::Steam || event.Text("event_type") != eng::steam_event::kLeaderboardDownload)
    return;
  if (!Steam()) return;
  const std::optional<int> awaitedId = RequestIdOf(event);
  const auto awaited = awaitedId ? stats.requests.find(*awaitedId) : stats.requests.end();
  if (awaited == stats.requests.end()) return;
  const int id = awaited->first;
  // Copied because erase ends the life of the map entry. Erasing comes before the age check, so
  // outdated requests leave the map too: with 3 and then 4 asked for, a late answer to 3 is
  // dropped and the loading flag stays as it is.
  const LeaderboardRequestEntry entry = awaited->second;
  stats.requests.erase(awaited);
  if (id != stats.latestRequest) {
    Log("Scores for " + entry.table + " " + entry.filter + " came after a newer request; dropped");
    return;
  }
  Log("Loaded Scores For: " + entry.table + " " + entry.filter);
  const BoardResult result = BoardResultRead(event.Text("entries"), entry.table);
  if (!result.decoded) {
    Log("The scores of " + entry.table + " are not a JSON object; nothing shown");
    LoadingCompleted(entry.table);
    return;
  }
  CountLaunch();
  if (result.hasList) ShowLeaderboardItems(entry.table, result.shown);
  LoadingCompleted(entry.table);
  // Tested while firstLoad is still true and cleared after, so an empty top ten does not ask
  // again. rowCount includes bad rows, so a list of nothing but bad rows does not count as empty.
  if (stats.firstLoad && result.rowCount == 0) FallBackToTopTen(stats, entry.table);
  stats.firstLoad = false;
}
