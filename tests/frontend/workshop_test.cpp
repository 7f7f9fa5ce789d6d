// The developer's Workshop screen on a scripted Steam: the query for the player's item, creating
// one and uploading the test background, the upload's progress, and results it must not trust.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bridges/fake_steam.h"
#include "frontend/workshop.h"
#include "support/booted_game.h"

namespace {

// Drives the Workshop screen with keys against a scripted Steam and checks the calls it makes and
// the answers it accepts. Opening the screen sets up Steam first and boots straight into the
// Workshop room, because the screen asks for the player's items as it starts. Key presses then
// create an item, upload it or ask for progress, depending on whether an item is known. Crafted
// results can also be queued by hand, to see which of them change the screen's state.
constexpr std::uint32_t kApp = 480;

// The screen and its Steam.
class Screen {
 public:
  // The screen in a developer build (or not) with these items already published.
  void Open(std::vector<eng::WorkshopItem> items, bool dev = true) {
    // Steam, its user and its items must be ready before the boot below, or the screen's first
    // query would have nothing to answer it.
    steam = &sim.UseFakeSteam();
    steam->SetReady(true, true);
    steam->SetUser(0x0110000100000042ull, "Tester", kApp);
    steam->SetWorkshopItems(std::move(items));
    BuildSettings build = sim::Edition(kReleaseSteam);
    build.dev = dev;
    booted::Boot(sim, kRoomWorkshop, {}, build);
    sim.Step(2);  // the query's answer
  }
  // Only valid once a developer build has opened the screen; in another build there is no such
  // object to dereference.
  WorkShop& shop() { return *sim.First<WorkShop>(); }
  // The two steps after the release give Steam's answer time to arrive, so a test can read a new
  // item's id right after pressing Enter.
  void Press(int key) {
    sim.Press(key);
    sim.Step();
    sim.Release(key);
    sim.Step(2);
  }
  // A result as Steam might send it, for the request the screen made last of this kind.
  void Deliver(eng::AsyncEvent result) {
    steam->QueueEvent(std::move(result));
    sim.Step();
  }

  sim::GameSim sim;
  eng::FakeSteam* steam = nullptr;
};

// Inheriting the screen gives each test body its helpers directly. The results test below uses
// plain Screen objects instead, a fresh one for each case.
class Workshop : public ::testing::Test, protected Screen {};

TEST_F(Workshop, TheQueryFindsThePlayersItem) {
  Open({{77, "Sunset"}, {78, "Later"}});
  EXPECT_TRUE(steam->Called("QueryUserItems 0 0 0 1"));
  // Two items are published and the first in the answer becomes the current one.
  EXPECT_EQ(shop().itemID, 77u);
  EXPECT_EQ(shop().item.at("title"), "Sunset");
  EXPECT_NE(shop().itemStr.find("published_file_id : 77#"), std::string::npos) << shop().itemStr;
  EXPECT_EQ(WorkShopItemLine(shop()), "ITEM ID: 77");
}

TEST_F(Workshop, EnterCreatesAnItemThenUploadsTheTestBackgroundAsSent) {
  Open({});
  ASSERT_FALSE(shop().itemID.has_value());
  Press(eng::key::Letter('I'));
  EXPECT_FALSE(sim.Logged("Upload info")) << "no update yet";
  Press(eng::key::Enter);
  EXPECT_TRUE(sim.Logged("REQUESTING NEW ITEM"));
  EXPECT_TRUE(steam->Called("CreateWorkshopItem 480 0"));
  ASSERT_TRUE(shop().itemID.has_value());
  // Kept as a copy to show that the second Enter updates this very item and does not create
  // another.
  const std::uint64_t created = *shop().itemID;
  Press(eng::key::Enter);
  EXPECT_TRUE(sim.Logged("UPDATING ITEM: " + std::to_string(created) + " FOR APP: 480"));
  ASSERT_EQ(steam->submittedUpdates().size(), 1u);
  const eng::WorkshopItemUpdate& sent = steam->submittedUpdates()[0];
  EXPECT_EQ(sent.appId, kApp);
  EXPECT_EQ(sent.itemId, created);
  EXPECT_EQ(sent.title, "I Uploaded a Thing!");
  EXPECT_EQ(sent.description, "First item, testing workshop, big things gonna happen here.");
  EXPECT_EQ(sent.visibility, 0);
  EXPECT_EQ(sent.tags, std::vector<std::string>{"Background"});
  // Each pair of backslashes in the source is one character, so the path sent has two separators
  // in a row before "test". The check holds the screen to that exact string.
  EXPECT_EQ(sent.previewFile, "content\\local\\backgrounds\\\\test\\preview.png");
  EXPECT_EQ(sent.contentFolder, "content\\local\\backgrounds\\\\test\\");
  EXPECT_EQ(sent.changeNote, "Please, upload something. PLEASE. PRETTY PETTY PLEASE.");
  Press(eng::key::Letter('I'));
  EXPECT_TRUE(sim.Logged("Upload info for item:" + std::to_string(created)));
  EXPECT_TRUE(sim.Logged("status:done"));
  EXPECT_EQ(steam->submittedUpdates().size(), 1u) << "I only asks";
}

// Results from outside: only keys there with the right type, only for a request made.
TEST(WorkshopResults, ResultsItCannotTrustChangeNothing) {
  struct Case {
    const char* name;
    bool forQuery;  // else for the creation, which is never asked here (-1)
    std::vector<std::pair<std::string, eng::AsyncValue>> fields;
  };
  // A sound list with id 55. The unsound lists below carry the same id where they can, so a
  // wrongly accepted one would show up in itemID.
  const std::string good = R"([{"published_file_id":55,"title":"x"}])";
  // Numbers travel as doubles, so a count of 1.0 is good while the text "1" is not. An id must be
  // a whole number: 5.5 may not be cut to 5.
  const std::vector<Case> cases = {
      {"zero results", true, {{"event_type", "ugc_query"}, {"num_results", 0.0}, {"results_list", good}}},
      {"a count by text", true, {{"event_type", "ugc_query"}, {"num_results", "1"}, {"results_list", good}}},
      {"no list", true, {{"event_type", "ugc_query"}, {"num_results", 1.0}}},
      {"an empty list", true, {{"event_type", "ugc_query"}, {"num_results", 1.0}, {"results_list", "[]"}}},
      {"a broken list", true, {{"event_type", "ugc_query"}, {"num_results", 1.0}, {"results_list", "[{\"publ"}}},
      {"a list that is an object", true,
       {{"event_type", "ugc_query"}, {"num_results", 1.0}, {"results_list", R"({"published_file_id":55})"}}},
      {"an id by text", true,
       {{"event_type", "ugc_query"}, {"num_results", 1.0}, {"results_list", R"([{"published_file_id":"55"}])"}}},
      {"a fraction of an id", true,
       {{"event_type", "ugc_query"}, {"num_results", 1.0}, {"results_list", R"([{"published_file_id":5.5}])"}}},
      {"another event type", true, {{"event_type", "ugc_create_item"}, {"published_file_id", 55.0}}},
      {"an event type by number", true, {{"event_type", 3.0}, {"num_results", 1.0}, {"results_list", good}}},
      {"a creation never asked for", false, {{"event_type", "ugc_create_item"}, {"published_file_id", 55.0}}},
  };
  for (const Case& c : cases) {
    Screen screen;
    screen.Open({});
    WorkShop& shop = screen.shop();
    // The event's own fields are cleared so that it holds just the id and what the case lists;
    // otherwise a ready-made field could hide a missing one.
    eng::AsyncEvent result = eng::SteamEvent("");
    result.fields.clear();
    // A query case carries the id of the real request, so it can only be turned down for its
    // content. The creation case carries -1, which must not pass for a request that was made.
    result.Set("id", c.forQuery ? shop.rqList : -1.0);
    for (const auto& [key, value] : c.fields) result.fields[key] = value;
    screen.Deliver(std::move(result));
    EXPECT_FALSE(shop.itemID.has_value()) << c.name;
    EXPECT_TRUE(shop.item.empty()) << c.name;
    // The same screen still takes a sound answer.
    screen.Deliver(eng::SteamEvent("ugc_query").Set("id", shop.rqList).Set("num_results", 1.0).Set("results_list", good));
    // The sound answer uses the same request id, so a rejected result must not have used the
    // request up.
    EXPECT_EQ(shop.itemID, 55u) << c.name;
  }
}

// An item is published here, so the missing query comes from the build and not from an empty
// Steam.
TEST_F(Workshop, OnlyADeveloperBuildHasTheScreen) {
  Open({{77, "Sunset"}}, false);
  EXPECT_EQ(sim.Count<WorkShop>(), 0);
  EXPECT_FALSE(steam->Called("QueryUserItems 0 0 0 1"));
  Press(eng::key::Enter);
  EXPECT_FALSE(steam->Called("CreateWorkshopItem 480 0"));
  EXPECT_TRUE(steam->submittedUpdates().empty());
}

}  // namespace
