#include "engine/sdl/lru_cache.h"

#include <gtest/gtest.h>

namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedEntry) {
  eng::LruCache<int> cache(2);
  cache.Insert("a", 1);
  cache.Insert("b", 2);
  ASSERT_NE(cache.Find("a"), nullptr);  // "a" is now the most recent
  cache.Insert("c", 3);
  EXPECT_EQ(cache.Find("b"), nullptr);
  EXPECT_EQ(*cache.Find("a"), 1);
  EXPECT_EQ(*cache.Find("c"), 3);
  cache.Insert("a", 10);  // replacing keeps the size
  EXPECT_EQ(cache.Size(), 2u);
  EXPECT_EQ(*cache.Find("a"), 10);
  EXPECT_EQ(eng::LruCache<int>(0).Capacity(), 1u);
}

}  // namespace
