// What a leaderboard download result does to the panel and the download state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bridges/steam_types.h"
#include "progress/board_fixture.h"
#include "progress/leaderboard_download.h"
#include "progress/leaderboard_rows.h"
#include "progress/leaderboards.h"
#include "progress/score_display.h"

namespace {

using board::BoardTest;

// The three values are pasted in as raw JSON, so a caller writes the quotes of a text itself and
// can also pass a wrong type: Row("1", "\"a\"", "9") gives {"rank":1,"name":"a","score":9}, while
// a name of 7 stays a number.
std::string Row(const std::string& rank, const std::string& name, const std::string& score) {
  return "{\"rank\":" + rank + ",\"name\":" + name + ",\"score\":" + score + "}";
}

// Joins the rows with commas; no rows give {"entries":[]}, a valid but empty answer.
std::string Entries(const std::vector<std::string>& rows) {
  std::string list;
  for (const std::string& row : rows) list += (list.empty() ? "" : ",") + row;
  return "{\"entries\":[" + list + "]}";
}

// Ranks run from 1 to count with the names p1, p2 and so on, each with a score of 7.
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> rows;
  for (int i = 1; i <= count; ++i) rows.push_back(Row(std::to_string(i), "\"p" + std::to_string(i) + "\"", "7"));
  return rows;
}

struct ResultCase {
  const char* name;
  std::string board;
  // The answer's text exactly as the event carries it, so a case can also hold a list or text that
  // breaks off.
  std::string entries;
  // The player's Steam name, by which the own row is found. The 23 letters of
  // TheBaconOfTheForestKing are drawn as 20, yet the row still gets its "<-" mark.
  std::string persona;
  // Each row reads as rank, name in capitals and score, with "<-" after the player's own.
  std::vector<std::string> shown;
  // Any JSON object ends the first load, even {"rows":[]} with no list in it. [1,2,3] and broken
  // text leave it true.
  bool firstLoadAfter;
  // Set where an object came without rows under the "me" filter: the top 10 of the same board is
  // then asked for.
  bool fallsBack;
};

class DownloadResult : public BoardTest, public ::testing::WithParamInterface<ResultCase> {};

// The download is really asked for, but its answer is made by hand and given straight to
// LeaderboardDownloadTake with the awaited id, so each case controls the exact text.
TEST_P(DownloadResult, FillsThePanelAsItMay) {
  const ResultCase& c = GetParam();
  Config& config = BootSteam(c.persona);
  config.leadFilter = "me";
  // The fake must not answer by itself: its own rows would finish the request before the case's
  // text arrives. A fallback's download stays out for the same reason.
  steam.HoldResults(true);
  ASSERT_TRUE(ShowLeaderboard(c.board));
  StatsManager& stats = Stats();
  ASSERT_TRUE(stats.loading);
  const int id = stats.latestRequest;
  const std::size_t downloadsBefore = steam.calls().size();
  LeaderboardDownloadTake(stats, eng::SteamEvent("leaderboard_download").Set("id", id).Set("entries", c.entries));
  game.Step();
  const ScoreDisplay* panel = LeaderboardGetDisplay(c.board);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rows(*panel), c.shown);
  EXPECT_FALSE(stats.loading) << "a handled result ends the loading";
  // Looked up by id, because after a fallback the table holds the new request and is not empty.
  EXPECT_EQ(stats.requests.count(id), 0u) << "a finished request leaves the table";
  EXPECT_EQ(stats.firstLoad, c.firstLoadAfter);
  EXPECT_EQ(stats.hadToFallBack, c.fallsBack);
  // True only if a call went out after the result was taken and the last one asks for this board's
  // top 10, so cases without a fallback also prove that none was sent.
  EXPECT_EQ(steam.calls().size() > downloadsBefore && steam.calls().back() == "DownloadLeaderboard " + c.board + " top10",
            c.fallsBack);
  EXPECT_EQ(config.leadFilter, c.fallsBack ? "top 10" : "me");
  // This holds for the fallback cases too, though their second download is still held: a fallback
  // neither spins nor counts as loading.
  EXPECT_EQ(panel->spinner.get(), nullptr);
}

const std::string kForest = "lead_forest_201901";

// The first ten entries are looked at, shown or not. In RankZeroCountsTowardTen the row of rank 0
// uses up a place, so nine rows show and rank 11 stays out. In BadFieldsAreNotShown the entry of
// rank 10 is the tenth, so "eleventh" is left out though its fields are good; a negative score is
// fine, a negative rank is not. The hundred wolves' score is in milliseconds: 83456 is one minute
// and 23.456 seconds, drawn as 01:23.456.
INSTANTIATE_TEST_SUITE_P(
    Results, DownloadResult,
    ::testing::Values(
        ResultCase{"FifteenRowsShowTen", kForest, Entries(Numbered(15)), "Hamhock",
                   {"1 P1 7", "2 P2 7", "3 P3 7", "4 P4 7", "5 P5 7", "6 P6 7", "7 P7 7", "8 P8 7", "9 P9 7", "10 P10 7"},
                   false, false},
        ResultCase{"RankZeroCountsTowardTen", kForest,
                   Entries({Row("1", "\"a\"", "9"), Row("0", "\"zero\"", "9"), Row("3", "\"c\"", "9"),
                            Row("4", "\"d\"", "9"), Row("5", "\"e\"", "9"), Row("6", "\"f\"", "9"),
                            Row("7", "\"g\"", "9"), Row("8", "\"h\"", "9"), Row("9", "\"i\"", "9"),
                            Row("10", "\"j\"", "9"), Row("11", "\"k\"", "9")}),
                   "Hamhock", {"1 A 9", "3 C 9", "4 D 9", "5 E 9", "6 F 9", "7 G 9", "8 H 9", "9 I 9", "10 J 9"},
                   false, false},
        // The 20th letter is two bytes long: the cut keeps it whole.
        ResultCase{"LongNameCutByLetters", kForest, Entries({Row("1", "\"abcdefghijklmnopqrs\u00e9tuvwx\"", "5")}),
                   "Hamhock", {"1 ABCDEFGHIJKLMNOPQRS\u00e9 5"}, false, false},
        ResultCase{"LongPersonaFindsItsRow", kForest,
                   Entries({Row("1", "\"somebody\"", "8"), Row("2", "\"TheBaconOfTheForestKing\"", "5")}),
                   "TheBaconOfTheForestKing", {"1 SOMEBODY 8", "2 THEBACONOFTHEFORESTK 5 <-"}, false, false},
        ResultCase{"NamesDrawnAsTheyStand", kForest, Entries({Row("1", "\"two#lines\\nhere\"", "5")}), "Hamhock",
                   {"1 TWO#LINES HERE 5"}, false, false},
        ResultCase{"HundredWolvesTimes", "lead_pigvs100_201902", Entries({Row("1", "\"quick\"", "83456")}), "Hamhock",
                   {"1 QUICK 01:23.456"}, false, false},
        ResultCase{"ScoresStopAt999999", kForest, Entries({Row("1", "\"big\"", "1000000")}), "Hamhock",
                   {"1 BIG 999999"}, false, false},
        ResultCase{"BadFieldsAreNotShown", kForest,
                   Entries({Row("1.5", "\"half\"", "1"), Row("\"2\"", "\"text rank\"", "1"), Row("3", "7", "1"),
                            Row("4", "\"huge\"", "1e20"), Row("5", "\"text score\"", "\"9\""), Row("-6", "\"neg\"", "1"),
                            Row("7", "\"good\"", "-3"), "8", Row("9", "null", "1"), Row("10", "\"ten\"", "2"),
                            Row("11", "\"eleventh\"", "2")}),
                   "Hamhock", {"7 GOOD -3", "10 TEN 2"}, false, false},
        ResultCase{"NoRowsFirstTimeFallsBack", kForest, Entries({}), "Hamhock", {}, false, true},
        ResultCase{"NoListFallsBack", kForest, "{\"rows\":[]}", "Hamhock", {}, false, true},
        ResultCase{"NotAnObjectShowsNothing", kForest, "[1,2,3]", "Hamhock", {}, true, false},
        ResultCase{"BrokenTextShowsNothing", kForest, "{\"entries\":[{\"rank\":1,", "Hamhock", {}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Other Steam results arrive at the same event: only a download the manager awaits counts,
// and only once.
struct StrayCase {
  const char* name;
  std::string type;
  int idOffset;  // from the awaited request's id
  // Gives a good result first, so the second one finds its request already finished.
  bool deliverTwice;
};

class StrayResult : public BoardTest, public ::testing::WithParamInterface<StrayCase> {};

TEST_P(StrayResult, ChangesNothing) {
  const StrayCase& c = GetParam();
  BootSteam();
  steam.HoldResults(true);
  ShowLeaderboard(kForest);
  StatsManager& stats = Stats();
  const int id = stats.latestRequest;
  // One row here against three in the stray result, so the panel shows which of the two was taken.
  const std::string one = Entries({Row("1", "\"first\"", "3")});
  if (c.deliverTwice) LeaderboardDownloadTake(stats, eng::SteamEvent("leaderboard_download").Set("id", id).Set("entries", one));
  // Read after the first delivery, if there is one: still true while the download is awaited,
  // already false in the repeated case. Either way the stray result must not move it.
  const bool loadingBefore = stats.loading;
  LeaderboardDownloadTake(stats, eng::SteamEvent(c.type).Set("id", id + c.idOffset).Set("entries", Entries(Numbered(3))));
  game.Step();
  const ScoreDisplay* panel = LeaderboardGetDisplay(kForest);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Rows(*panel), c.deliverTwice ? std::vector<std::string>{"1 FIRST 3"} : std::vector<std::string>{});
  EXPECT_EQ(stats.loading, loadingBefore);
  EXPECT_EQ(stats.firstLoad, !c.deliverTwice);
}

// Each case breaks one condition alone: an id nobody asked for, the right id on another event, and
// the right event and id a second time.
INSTANTIATE_TEST_SUITE_P(Strays, StrayResult,
                         ::testing::Values(StrayCase{"UnknownId", "leaderboard_download", 50, false},
                                           StrayCase{"OtherEventWithTheId", "leaderboard_find", 0, false},
                                           StrayCase{"Repeated", "leaderboard_download", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pairs sit on both sides of each step: up to three digits keep full size, four are drawn at
// 0.7, five at 0.6 and six at 0.5, so 9999 and 10000 differ.
TEST(BoardRankScale, LongRanksAreDrawnSmaller) {
  for (const auto& [rank, scale] : std::vector<std::pair<int, double>>{
           {1, 1}, {999, 1}, {1000, 0.7}, {9999, 0.7}, {10000, 0.6}, {99999, 0.6}, {100000, 0.5}, {654321, 0.5}})
    EXPECT_DOUBLE_EQ(BoardRankScale(rank), scale) << rank;
}

}  // namespace
