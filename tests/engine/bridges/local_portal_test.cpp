#include "engine/bridges/local_portal.h"

#include <gtest/gtest.h>

namespace {

std::vector<eng::AsyncEvent> PollOnce(eng::PortalBridge& portal) {
  // A fresh queue for each call, so the result holds just the events this poll added.
  eng::AsyncQueue queue;
  portal.Poll(queue);
  return queue.Drain();
}

TEST(LocalPortal, RecordsWhatTheGameSends) {
  eng::LocalPortal local;
  // The calls go through the interface, as a game would make them, while the records are read from
  // the concrete object.
  eng::PortalBridge& portal = local;
  portal.SendEvent("gameStart");
  portal.SendEvent("revive", R"({"reason":"dialog"})");
  portal.LoadingProgress(0.95);
  portal.LoadingProgress(1);
  // Reaching a progress of 1 does not count as finished; that takes the separate call below.
  EXPECT_FALSE(local.loadingFinished());
  portal.LoadingFinished();
  ASSERT_EQ(local.sentEvents().size(), 2u);
  EXPECT_EQ(local.sentEvents()[0].name, "gameStart");
  EXPECT_EQ(local.sentEvents()[0].json, "");
  EXPECT_EQ(local.sentEvents()[1].json, R"({"reason":"dialog"})");
  EXPECT_EQ(local.loadingProgress(), (std::vector<double>{0.95, 1}));
  EXPECT_TRUE(local.loadingFinished());
}

TEST(LocalPortal, DeliversInjectedMessagesOnceACallbackIsRegistered) {
  eng::LocalPortal portal;
  portal.Inject("zuvo.break.started");
  portal.Inject("resize", R"({"width":800,"height":600})");
  EXPECT_TRUE(PollOnce(portal).empty());  // nobody listens yet; the messages wait

  portal.RegisterCallback("game_callback");
  EXPECT_EQ(portal.callback(), "game_callback");
  std::vector<eng::AsyncEvent> events = PollOnce(portal);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, eng::AsyncKind::Portal);
  EXPECT_EQ(events[0].Text("callback"), "game_callback");
  EXPECT_EQ(events[0].Text("name"), "zuvo.break.started");
  // A message injected without JSON has no such field at all, rather than an empty one.
  EXPECT_FALSE(events[0].Has("json"));
  EXPECT_EQ(events[1].Text("name"), "resize");
  EXPECT_EQ(events[1].Text("json"), R"({"width":800,"height":600})");
  // A delivered message is gone, so a second poll finds nothing.
  EXPECT_TRUE(PollOnce(portal).empty());
}

TEST(LocalPortal, QueryLetsMessagesThroughUnlessToldOtherwise) {
  eng::LocalPortal portal;
  EXPECT_TRUE(portal.Query("game_callback", 2));
  portal.SetQueryAnswer(false);
  EXPECT_FALSE(portal.Query("game_callback", 2));
}

}  // namespace
