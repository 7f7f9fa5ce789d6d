#pragma once
// Asking Steam for a board's rows and taking its answer into the open panel.
#include <string>
#include <vector>

#include "engine/async.h"
#include "progress/leaderboard_rows.h"

class StatsManager;

// Starts the download of the open panel's board under the filter ("top 10", "me", "friends").
// Without Steam it only ends the loading state.
void LoadLeaderboard(const std::string& board, const std::string& filter);
// Asks Steam for the rows and remembers the request as the one awaited. -1, with nothing
// remembered, for an unknown filter or when Steam refuses.
int LeaderboardRequest(StatsManager& stats, const std::string& board, const std::string& filter);
// The panel of that board (if open) loses its spinner; the loading state ends either way.
void LoadingCompleted(const std::string& board);
// Fills the panel of the board with the shown rows and, the first time, its tab and filter rows.
void ShowLeaderboardItems(const std::string& board, const std::vector<BoardRow>& rows);
// A Steam event: a download result that the manager awaits is handled, any other is left alone.
void LeaderboardDownloadTake(StatsManager& stats, const eng::AsyncEvent& event);
