/*
 * Tests the named fields of an event, the queue that holds events until it is drained, and their
 * delivery to the instances of a world during a step. The listeners append their name and the
 * event's text to one global list, so the order of that list shows who heard what, and when.
 */
#include "engine/async.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sim.h"

namespace {

TEST(AsyncEvent, TypedFieldsFallBackWhenMissingOrOfTheOtherType) {
  eng::AsyncEvent e;
  e.Set("id", 7.0).Set("result", std::string("ok"));
  EXPECT_EQ(e.Number("id"), 7);
  EXPECT_EQ(e.Text("result"), "ok");
  // The field exists but holds text, so the caller's fallback comes back instead of a converted
  // value.
  EXPECT_EQ(e.Number("result", -1), -1);
  EXPECT_EQ(e.Text("id", "none"), "none");
  EXPECT_FALSE(e.Has("status"));
}

TEST(AsyncQueue, DrainTakesEverythingInOrderOnce) {
  eng::AsyncQueue q;
  for (int i = 0; i < 3; ++i) q.Push(eng::AsyncEvent{}.Set("id", i));
  auto events = q.Drain();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[2].Number("id"), 2);
  EXPECT_TRUE(q.Drain().empty());
}

std::vector<std::string> g_heard;

struct Listener : eng::Instance {
  std::string name;
  void OnAsync(const eng::AsyncEvent& e) override {
    g_heard.push_back(name + ":" + e.Text("what"));
    // Creates an instance in the middle of a delivery. The new one misses "first" and hears
    // "second" after the older listeners.
    if (name == "parent" && e.Text("what") == "first") world().Create<Listener>(0, 0).name = "made";
  }
};
struct QuietChild : Listener {};  // inherits the handler

TEST(AsyncDelivery, ReachesHandlingKindsInCreationOrderNewOnesNext) {
  g_heard.clear();
  sim::Sim s;
  s.world().Create<Listener>(0, 0).name = "parent";
  s.world().Create<QuietChild>(0, 0).name = "child";
  auto& paused = s.world().Create<Listener>(0, 0);
  paused.name = "paused";
  // A deactivated instance hears neither event, so its name must not turn up in the list.
  s.world().Deactivate(paused);
  s.world().asyncQueue().Push(eng::AsyncEvent{}.Set("what", "first"));
  s.world().asyncQueue().Push(eng::AsyncEvent{}.Set("what", "second"));
  s.Step();
  EXPECT_EQ(g_heard, (std::vector<std::string>{"parent:first", "child:first", "parent:second", "child:second",
                                               "made:second"}));
}

}  // namespace
