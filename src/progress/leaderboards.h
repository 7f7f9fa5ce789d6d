// Holds only what the end-of-run merge needs so far: the board table, the current board and
// the upload, which nothing sends yet.
#pragma once
#include <optional>
#include <string>

// The board of each level and mode.
void MapLeaderboards();
// The board of a mode on a level, or nothing when that pair has none.
std::optional<std::string> LeaderboardForSettings(const std::string& mode, const std::string& level);
// The board of the configuration's mode and level, or "" when it has none.
std::string LeaderboardCurrent();
// No score is uploaded; the call is logged.
void ScoreUpload(const std::string& board, double score);

// The leaderboard panel's calls from the menus. Nothing is downloaded or shown yet: each call is
// logged and opens nothing.
void ShowLeaderboard(const std::string& board);
void LoadLeaderboard(const std::string& board, const std::string& filter);
void ShowBestLeaderboard();
// Renames the best-fights tab after a mode change.
void UpdateBestFightTitle();
// Opens or closes the statistics panel of the main screens; true when it opened.
bool ToggleMainStats();
