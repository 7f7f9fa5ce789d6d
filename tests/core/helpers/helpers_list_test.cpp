/*
 * Checks the list helpers: building a list from arguments, taking its items in rotation, and
 * asking for the validity and length of containers of several kinds.
 */
#include "core/helpers/helpers_list.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

TEST(HelpersList, ListFromArgsKeepsOrder) {
  const auto numbers = ListFromArgs(3, 1, 2);
  EXPECT_EQ(numbers, (std::deque<int>{3, 1, 2}));
  // The first argument sets the element type, so the literal after it becomes a std::string.
  const auto words = ListFromArgs(std::string("a"), "b");
  EXPECT_EQ(words, (std::deque<std::string>{"a", "b"}));
}

TEST(HelpersList, ListLoopRotatesThroughTheList) {
  auto list = ListFromArgs(1, 2, 3);
  std::vector<int> seen;
  // Each call returns the front item and moves it to the back, so after four calls the list begins
  // at 2.
  for (int i = 0; i < 4; ++i) seen.push_back(ListLoop(list).value());
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(list, (std::deque<int>{2, 3, 1}));

  std::vector<std::string> one{"only"};
  EXPECT_EQ(ListLoop(one), "only");
  EXPECT_EQ(one, (std::vector<std::string>{"only"}));
}

TEST(HelpersList, ListLoopOnAnEmptyListGivesNothingAndLogs) {
  std::vector<std::string> lines;
  auto previous = eng::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  std::deque<int> empty;
  EXPECT_EQ(ListLoop(empty), std::nullopt);
  // The sink holds a reference to the local lines, so the previous one is put back before they go
  // away.
  eng::SetLogSink(previous);
  EXPECT_TRUE(empty.empty());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("empty"), std::string::npos);
}

TEST(HelpersList, ContainerValidAndLen) {
  const std::vector<int> values{1, 2, 3};
  EXPECT_TRUE(ContainerValid(&values));
  EXPECT_FALSE(ContainerValid(static_cast<const std::vector<int>*>(nullptr)));
  // Valid means present: an empty container passes, while a null pointer or empty optional
  // doesn't.
  EXPECT_TRUE(ContainerValid(std::optional<std::vector<int>>(std::vector<int>{})));
  EXPECT_FALSE(ContainerValid(std::optional<std::vector<int>>()));

  const std::array<double, 4> fixed{};
  EXPECT_EQ(len(values), 3);
  EXPECT_EQ(len(fixed), 4);
  EXPECT_EQ(len(std::vector<int>{}), 0);
}

}  // namespace
