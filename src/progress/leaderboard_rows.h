#pragma once
// What a leaderboard download brings, read as the panel shows it. The rows come from other
// players over the network, so every field is checked before anything of it is shown.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kBoardRowsShown = 10;
inline constexpr std::size_t kBoardNameChars = 20;
inline constexpr char kHundredWolvesBoard[] = "lead_pigvs100_201902";

struct BoardRow {
  int rank = 0;
  std::string name;   // cut and upper-cased as shown
  std::string score;  // as shown
};

struct BoardResult {
  bool decoded = false;  // the text is a JSON object
  bool hasList = false;  // it holds a list under "entries"
  std::size_t rowCount = 0;  // the list's length, rows not shown included
  // The good rows among the first ten of the list, in list order.
  std::vector<BoardRow> shown;
};

BoardResult BoardResultRead(std::string_view entriesJson, const std::string& board);
// A player's name as the panel shows it: the first 20 characters (not bytes), upper-cased, and
// drawn as it stands (line-breaking bytes become blanks).
std::string BoardShownName(std::string_view name);
// A score as the panel shows it: a time on the hundred-wolves board, else the whole number,
// at most 999999.
std::string BoardShownScore(double score, const std::string& board);
// The draw scale of a rank: long ranks are drawn smaller.
double BoardRankScale(int rank);
