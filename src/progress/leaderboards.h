#pragma once
// Which Steam leaderboard belongs to which level and mode, the older names of the history
// pages, and opening the panel of a board.
#include <map>
#include <optional>
#include <string>

class StatsManager;
class ScoreDisplay;

inline constexpr char kTotalKillsBoard[] = "lead_total_kills";
inline constexpr char kComboBoard[] = "lead_combo";

// The board of each level and mode.
void MapLeaderboards();
// The board of a mode on a level, or nothing when that pair has none.
std::optional<std::string> LeaderboardForSettings(const std::string& mode, const std::string& level);
// The board of the configuration's mode and level, or "" when it has none.
std::string LeaderboardCurrent();
// No score is uploaded; the call is logged.
void ScoreUpload(const std::string& board, double score);

// The history pages: each maps current board names to older ones, under a "title" date.
void SetupLeaderboardHistory(StatsManager& stats);
// The board to ask Steam for: the page's older name while the history view is on and the page
// covers the board, else the board itself. Sets the manager's shown title.
std::string LeaderboardHistoryBoard(StatsManager& stats, const std::string& board);

// Closes every open panel and, unless the mode is the ball game, opens the board's panel and
// starts its download. False, with nothing changed, for no board.
bool ShowLeaderboard(const std::string& board);
// The panel of the current level and mode.
void ShowBestLeaderboard();
// The open panel showing that board, or null.
ScoreDisplay* LeaderboardGetDisplay(const std::string& board);
