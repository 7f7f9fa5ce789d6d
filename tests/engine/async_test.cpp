#include "engine/async.h"

#include <gtest/gtest.h>

namespace {

TEST(AsyncEvent, TypedFieldsFallBackWhenMissingOrOfTheOtherType) {
  eng::AsyncEvent e;
  e.Set("id", 7.0).Set("result", std::string("ok"));
  EXPECT_EQ(e.Number("id"), 7);
  EXPECT_EQ(e.Text("result"), "ok");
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

}  // namespace
