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
