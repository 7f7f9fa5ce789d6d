/*
 * Tests two Steam bridges behind one interface: one that answers as if Steam were absent, and a
 * scripted fake that does the same until it is made ready. Once ready, the fake answers some calls
 * at once and others later, through events that a poll hands over and that carry the id returned
 * by the request. The tests cover statistics, leaderboards, lobbies, packets, screenshots and
 * workshop items. The row filters and the JSON form of a board are also tested by themselves,
 * without a bridge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/bridges/fake_steam.h"
#include "engine/bridges/offline_steam.h"

namespace {

using eng::AsyncEvent;
using eng::LeaderboardEntry;
using eng::LeaderboardFilter;
using eng::SteamId;

constexpr SteamId kMe = 76561198000000042ull;
constexpr SteamId kFriend = 76561198000000007ull;

// Returns only what this one poll delivers, since the queue starts empty. Events a bridge still
// holds back stay with the bridge.
std::vector<AsyncEvent> PollOnce(eng::SteamBridge& steam) {
  eng::AsyncQueue queue;
  steam.Poll(queue);
  return queue.Drain();
}

// Everything a game might ask, through the interface, expecting Steam's absent answers.
void ExpectAbsent(eng::SteamBridge& steam) {
  // The kind of answer tells the caller how to notice the absence: false for an action, 0 for an
  // id, -1 for a request that would be answered later, and an empty optional or text for a value.
  EXPECT_FALSE(steam.IsInitialised());
  EXPECT_FALSE(steam.StatsReady());
  EXPECT_EQ(steam.AppId(), 0u);
  EXPECT_EQ(steam.UserId(), 0u);
  EXPECT_EQ(steam.AccountId(), 0u);
  EXPECT_EQ(steam.PersonaName(), "");
  EXPECT_EQ(steam.PersonaNameOf(kFriend), "");
  EXPECT_FALSE(steam.GetStat("stat_total_kills").has_value());
  EXPECT_FALSE(steam.SetStat("stat_total_kills", 3));
  EXPECT_FALSE(steam.StoreStats());
  EXPECT_FALSE(steam.ResetAllStats(true));
  EXPECT_EQ(steam.FindLeaderboard("lead_combo"), -1);
  EXPECT_EQ(steam.DownloadLeaderboard("lead_combo", LeaderboardFilter::Top10), -1);
  EXPECT_FALSE(steam.OverlayActive());
  EXPECT_FALSE(steam.OpenOverlayUrl("https://example.invalid/news"));
  EXPECT_FALSE(steam.ScreenshotRequested());
  EXPECT_FALSE(steam.AddScreenshot("kelbrant_1.png", 1280, 720));
  EXPECT_FALSE(steam.CreateLobby(eng::LobbyType::FriendsOnly, 2));
  EXPECT_FALSE(steam.JoinLobby(kFriend));
  // Leaving without a lobby must be allowed, so a game can call it while cleaning up without
  // asking first.
  steam.LeaveLobby();
  EXPECT_EQ(steam.LobbyId(), 0u);
  EXPECT_EQ(steam.LobbyMemberCount(), 0);
  EXPECT_EQ(steam.LobbyMember(0), 0u);
  EXPECT_EQ(steam.LobbyOwner(), 0u);
  EXPECT_FALSE(steam.SetLobbyData("level", "levelCity"));
  EXPECT_EQ(steam.LobbyData("level"), "");
  const std::uint8_t poke[] = {3, 0, 6};
  EXPECT_FALSE(steam.SendPacket(kFriend, poke, sizeof(poke), eng::P2PSend::Reliable));
  EXPECT_FALSE(steam.ReadPacket().has_value());
  EXPECT_EQ(steam.QueryUserItems({}), -1);
  EXPECT_EQ(steam.CreateWorkshopItem(480, 0), -1);
  eng::WorkshopItemUpdate update;
  update.appId = 480;
  update.itemId = 1000001;
  EXPECT_EQ(steam.SubmitItemUpdate(update), -1);
  EXPECT_FALSE(steam.ItemUpdateProgress(1).has_value());
  steam.RunCallbacks();
  // None of the refused requests above may produce a late event. A caller that was given -1 has no
  // id to match one with.
  EXPECT_TRUE(PollOnce(steam).empty());
}

TEST(OfflineSteam, AnswersAsSteamDoesWhenAbsent) {
  eng::OfflineSteam steam;
  ExpectAbsent(steam);
}

TEST(FakeSteam, BeforeItIsReadyAnswersLikeOfflineSteamWithAUserScripted) {
  eng::FakeSteam steam;
  // All of this is scripted while the fake is not ready, and none of it may show through the
  // interface, not even the waiting packet or the screenshot request.
  steam.SetUser(kMe, "PIGGY");
  steam.SetPersona(kFriend, "WOLF");
  steam.ScriptStat("stat_total_kills", 12);
  steam.SetLeaderboard("lead_combo", {{1, "WOLF", 9, kFriend}});
  steam.SetOverlayActive(true);
  steam.RequestScreenshot();
  steam.InjectPacket(kFriend, {3, 0, 6});
  ExpectAbsent(steam);
  // The fake records a call even when it refuses it, so a test can tell that the game asked.
  EXPECT_TRUE(steam.Called("DownloadLeaderboard lead_combo top10"));
}

TEST(FakeSteam, StatisticsNeedBothReadinessQueries) {
  eng::FakeSteam steam;
  steam.ScriptStat("stat_total_kills", 1000);
  // One of the two flags is not enough: the scripted 1000 stays hidden until both are set.
  steam.SetReady(true, false);
  EXPECT_FALSE(steam.GetStat("stat_total_kills").has_value());
  steam.SetReady(true, true);
  EXPECT_EQ(steam.GetStat("stat_total_kills"), 1000);
  // A statistic that was never set has no value even when Steam is ready, which is different from
  // a value of 0.
  EXPECT_FALSE(steam.GetStat("stat_never_set").has_value());
  EXPECT_TRUE(steam.SetStat("stat_total_kills", 1025));
  EXPECT_TRUE(steam.StoreStats());
  EXPECT_EQ(steam.stats().at("stat_total_kills"), 1025);
  EXPECT_EQ(steam.storeCount(), 1);
  EXPECT_TRUE(steam.ResetAllStats(false));
  // A reset leaves the known statistic at 0 instead of removing it.
  EXPECT_EQ(steam.GetStat("stat_total_kills"), 0);
  EXPECT_TRUE(steam.Called("ResetAllStats"));
}

// Builds rows in rank order with falling scores, so index i holds rank i + 1: index 7 is rank 8
// with a score of 992. The user ids start above those of kMe and kFriend, so neither is on the
// board until a test puts it there.
std::vector<LeaderboardEntry> Board(int rows) {
  std::vector<LeaderboardEntry> board;
  for (int rank = 1; rank <= rows; ++rank)
    board.push_back({rank, "PLAYER " + std::to_string(rank), 1000.0 - rank, 76561198000001000ull + rank});
  return board;
}

TEST(FakeSteam, LeaderboardDownloadArrivesOnPollWithTheFilteredEntries) {
  eng::FakeSteam steam;
  steam.SetReady(true, true);
  steam.SetUser(kMe, "PIGGY");
  std::vector<LeaderboardEntry> board = Board(15);
  board[7].user = kMe;  // rank 8
  steam.SetLeaderboard("lead_forest_201901", board);

  // While results are held, requests are accepted and get their ids, but a poll stays empty.
  // Releasing them brings all three in the order they were asked.
  steam.HoldResults(true);
  const int top = steam.DownloadLeaderboard("lead_forest_201901", LeaderboardFilter::Top10);
  const int around = steam.DownloadLeaderboard("lead_forest_201901", LeaderboardFilter::AroundUser);
  const int missing = steam.DownloadLeaderboard("lead_nowhere", LeaderboardFilter::Top10);
  EXPECT_TRUE(PollOnce(steam).empty());
  steam.HoldResults(false);
  const std::vector<AsyncEvent> events = PollOnce(steam);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_TRUE(PollOnce(steam).empty());

  const AsyncEvent& first = events[0];
  EXPECT_EQ(first.kind, eng::AsyncKind::Steam);
  EXPECT_EQ(first.Text("event_type"), eng::steam_event::kLeaderboardDownload);
  EXPECT_EQ(first.Number("id"), top);
  EXPECT_EQ(first.Text("lb_name"), "lead_forest_201901");
  EXPECT_EQ(first.Number("num_entries"), 10);
  auto topRows = eng::ParseLeaderboardEntries(first.Text("entries"));
  ASSERT_TRUE(topRows.has_value());
  EXPECT_EQ(*topRows, std::vector<LeaderboardEntry>(board.begin(), board.begin() + 10));

  EXPECT_EQ(events[1].Number("id"), around);
  auto aroundRows = eng::ParseLeaderboardEntries(events[1].Text("entries"));
  ASSERT_TRUE(aroundRows.has_value());
  ASSERT_EQ(aroundRows->size(), 10u);
  // The window runs from four rows before the user to five after. With the user at rank 8 that is
  // 4 to 13, ten rows.
  EXPECT_EQ(aroundRows->front().rank, 4);
  EXPECT_EQ(aroundRows->back().rank, 13);

  EXPECT_EQ(events[2].Number("id"), missing);
  // An unknown board still gets an id and an answer. The failure shows in status 0, and the
  // entries are a valid but empty list, so they can be parsed as usual.
  EXPECT_EQ(events[2].Number("status"), 0);
  EXPECT_EQ(eng::ParseLeaderboardEntries(events[2].Text("entries"))->size(), 0u);
}

// One filter applied to a board of twelve rows, with the ranks it should return. The window around
// a user is cut at the ends of the board and not moved to fill up: rank 2 gives 1 to 7, and rank
// 12 gives 8 to 12.
struct SelectionCase {
  const char* name;
  LeaderboardFilter filter;
  int userRank;  // 0: not on the board
  std::vector<int> ranks;
};

TEST(LeaderboardRows, FiltersPickTheRowsTheyName) {
  const std::vector<SelectionCase> cases = {
      {"top ten of a longer board", LeaderboardFilter::Top10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"around a user near the top", LeaderboardFilter::AroundUser, 2, {1, 2, 3, 4, 5, 6, 7}},
      {"around the last row", LeaderboardFilter::AroundUser, 12, {8, 9, 10, 11, 12}},
      {"around a user not on the board", LeaderboardFilter::AroundUser, 0, {}},
      {"friends and the user", LeaderboardFilter::Friends, 5, {3, 5}},
  };
  for (const SelectionCase& c : cases) {
    std::vector<LeaderboardEntry> board = Board(12);
    // The friend sits at rank 3 in each case, so the friends filter with the user at rank 5 must
    // give exactly 3 and 5.
    board[2].user = kFriend;
    // The check keeps a rank of 0 from becoming index -1, which would turn into a huge unsigned
    // number. Without a rank, the user is on no row.
    if (c.userRank > 0) board[static_cast<std::size_t>(c.userRank - 1)].user = kMe;
    std::vector<int> ranks;
    for (const LeaderboardEntry& e : eng::SelectLeaderboardRows(board, c.filter, kMe, {kFriend})) ranks.push_back(e.rank);
    EXPECT_EQ(ranks, c.ranks) << c.name;
  }
}

TEST(LeaderboardRows, JsonKeepsAwkwardNamesAndRejectsWhatIsNotABoard) {
  const std::vector<LeaderboardEntry> rows = {
      {1, "quote \" and \\ slash", 12.5, kMe}, {2, "Ünïcødé ✓", 0, 1}, {3, "", 1e9, 18446744073709551615ull}};
  // The last row's user is the largest 64-bit number. It survives only if the id is never turned
  // into a double, which would round it.
  EXPECT_EQ(eng::ParseLeaderboardEntries(eng::LeaderboardEntriesJson(rows)), rows);
  // A name with broken UTF-8 still encodes to readable JSON.
  auto broken = eng::ParseLeaderboardEntries(eng::LeaderboardEntriesJson({{1, "bad \xff byte", 1, kMe}}));
  ASSERT_TRUE(broken.has_value());
  // Only the rank is compared, because the name's broken byte need not come back as it was.
  EXPECT_EQ(broken->at(0).rank, 1);
  for (const char* text : {"", "[]", "{\"entries\":5}", "{\"entries\":", "\xff\xfe", "null"})
    EXPECT_FALSE(eng::ParseLeaderboardEntries(text).has_value()) << text;
  auto odd = eng::ParseLeaderboardEntries(R"({"entries":[7,{"rank":"x","name":3,"score":-2,"userID":"abc"}]})");
  ASSERT_TRUE(odd.has_value());
  ASSERT_EQ(odd->size(), 1u);
  // An entry that is not an object, here the 7, is dropped. In an object each wrong field falls
  // back on its own: rank and user become 0 and the name empty, while the readable score of -2 is
  // kept.
  EXPECT_EQ(odd->at(0), (LeaderboardEntry{0, "", -2, 0}));
}

TEST(FakeSteam, LobbyEventsCarryAnIdTheGameCanRebuildFromItsHalves) {
  eng::FakeSteam steam;
  steam.SetReady(true, true);
  steam.SetUser(kMe, "PIGGY");
  ASSERT_TRUE(steam.CreateLobby(eng::LobbyType::FriendsOnly, 2));
  std::vector<AsyncEvent> events = PollOnce(steam);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Text("event_type"), eng::steam_event::kLobbyCreated);
  // The game can get the id from the two numeric halves or from the text field, and both ways must
  // give the lobby the bridge itself reports.
  const SteamId lobby = eng::SteamIdFromHalves(events[0].Number("lobby_id_high"), events[0].Number("lobby_id_low"));
  EXPECT_EQ(lobby, steam.LobbyId());
  EXPECT_EQ(eng::SteamIdFromText(events[0].Text("lobby_id")), lobby);
  EXPECT_EQ(steam.LobbyMemberCount(), 1);
  EXPECT_EQ(steam.LobbyOwner(), kMe);

  // Replaces the member list and the owner directly, as if a friend had joined and taken over. An
  // index past the end, here 2, then gives 0 instead of failing.
  steam.SetLobbyMembers({kMe, kFriend}, kFriend);
  EXPECT_EQ(steam.LobbyMember(1), kFriend);
  EXPECT_EQ(steam.LobbyMember(2), 0u);
  EXPECT_EQ(steam.LobbyOwner(), kFriend);
  EXPECT_TRUE(steam.SetLobbyData("level", "levelCity"));
  EXPECT_EQ(steam.LobbyData("level"), "levelCity");
  steam.LeaveLobby();
  EXPECT_EQ(steam.LobbyMemberCount(), 0);
  // The data belongs to the lobby, so leaving drops it together with the members.
  EXPECT_EQ(steam.LobbyData("level"), "");
}

TEST(FakeSteam, PacketsArriveWholeWithTheirSenderAndSentOnesAreRecorded) {
  eng::FakeSteam steam;
  steam.SetReady(true, true);
  steam.SetUser(kMe, "PIGGY");
  steam.InjectPacket(kFriend, {3, 0, 6});
  steam.InjectPacket(kFriend, {4, 0, 6, 6});
  auto first = steam.ReadPacket();
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->sender, kFriend);
  EXPECT_EQ(first->data, (std::vector<std::uint8_t>{3, 0, 6}));
  // Each read takes one whole packet, oldest first, so the second has its full four bytes and does
  // not run into the first.
  EXPECT_EQ(steam.ReadPacket()->data.size(), 4u);
  EXPECT_FALSE(steam.ReadPacket().has_value());

  const std::uint8_t frame[] = {3, 0, 6};
  EXPECT_TRUE(steam.SendPacket(kFriend, frame, sizeof(frame), eng::P2PSend::Reliable));
  // A packet of length 0 is refused and not recorded, so the list below holds only the first one.
  EXPECT_FALSE(steam.SendPacket(kFriend, frame, 0, eng::P2PSend::Reliable));
  ASSERT_EQ(steam.sentPackets().size(), 1u);
  EXPECT_EQ(steam.sentPackets()[0].to, kFriend);
  EXPECT_EQ(steam.sentPackets()[0].data, (std::vector<std::uint8_t>{3, 0, 6}));
}

TEST(FakeSteam, PersonaScreenshotAndWorkshopRequestsAnswerOnThePump) {
  eng::FakeSteam steam;
  steam.SetReady(true, true);
  steam.SetUser(kMe, "PIGGY");
  steam.SetPersona(kFriend, "WOLF");
  // A known name is returned at once and also queues a persona event, the first of the three
  // polled below.
  EXPECT_EQ(steam.PersonaNameOf(kFriend), "WOLF");
  // An unknown id gives an empty text and queues nothing; otherwise the count of three events
  // would be off.
  EXPECT_EQ(steam.PersonaNameOf(12345), "");

  steam.RequestScreenshot();
  EXPECT_TRUE(steam.ScreenshotRequested());
  // Asking clears the request, so one key press leads to one screenshot.
  EXPECT_FALSE(steam.ScreenshotRequested());
  EXPECT_TRUE(steam.AddScreenshot("kelbrant_1.png", 1280, 720));
  EXPECT_EQ(steam.screenshots(), std::vector<std::string>{"kelbrant_1.png"});

  const int create = steam.CreateWorkshopItem(steam.AppId(), 0);
  // The query comes after the creation, so its result must already contain the new item.
  const int query = steam.QueryUserItems({0, 0, 0, 1});
  steam.RunCallbacks();
  std::vector<AsyncEvent> events = PollOnce(steam);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].Text("event_type"), eng::steam_event::kPersonaName);
  EXPECT_EQ(events[0].Text("steamid"), eng::SteamIdText(kFriend));
  EXPECT_EQ(events[0].Text("persona_name"), "WOLF");
  EXPECT_EQ(events[1].Number("id"), create);
  const double item = events[1].Number("published_file_id");
  EXPECT_GT(item, 0);
  EXPECT_EQ(events[2].Number("id"), query);
  EXPECT_EQ(events[2].Number("num_results"), 1);
  // The id was read as a double. Turning it into an integer first matters because to_string on a
  // double adds decimals, as in "5.000000", and the search would fail.
  EXPECT_NE(events[2].Text("results_list").find(std::to_string(static_cast<std::uint64_t>(item))), std::string::npos);

  eng::WorkshopItemUpdate update;
  update.appId = steam.AppId();
  update.itemId = static_cast<std::uint64_t>(item);
  update.title = "I Uploaded a Thing!";
  update.tags = {"Background"};
  const int submit = steam.SubmitItemUpdate(update);
  EXPECT_TRUE(steam.ItemUpdateProgress(submit).has_value());
  // An id that no submission returned has no progress, in contrast to the accepted update just
  // before.
  EXPECT_FALSE(steam.ItemUpdateProgress(submit + 100).has_value());
  ASSERT_EQ(steam.submittedUpdates().size(), 1u);
  EXPECT_EQ(steam.submittedUpdates()[0].tags, std::vector<std::string>{"Background"});
}

}  // namespace
