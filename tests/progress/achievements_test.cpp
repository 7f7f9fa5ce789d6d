#include "progress/achievements.h"

#include <gtest/gtest.h>

namespace {

AchievementRecord Record(const std::string& id, const std::string& title, bool unlocked, bool fresh) {
  AchievementRecord record;
  record.id = id, record.title = title, record.unlocked = unlocked, record.fresh = fresh;
  return record;
}

// A language change rebuilds the table; unlocks of the run that are not saved yet must survive it.
TEST(AchievementsKeepFlags, FlagsComeFromMemoryAndTitlesFromTheRebuild) {
  const std::map<std::string, AchievementRecord> before = {
      {"a_dorvish", Record("a_dorvish", "Dervish", true, true)},
      {"a_skateboard", Record("a_skateboard", "Skater", false, false)},
      {"a_gone", Record("a_gone", "Gone", true, true)},
  };
  // As read back from the file: the unsaved unlock is missing, a stale one is set.
  std::map<std::string, AchievementRecord> rebuilt = {
      {"a_dorvish", Record("a_dorvish", "Derwisch", false, false)},
      {"a_skateboard", Record("a_skateboard", "Skater (de)", true, false)},
      {"a_new", Record("a_new", "Neu", true, false)},
  };
  AchievementsKeepFlags(before, rebuilt);
  ASSERT_EQ(rebuilt.size(), 3u);
  EXPECT_TRUE(rebuilt["a_dorvish"].unlocked && rebuilt["a_dorvish"].fresh);
  EXPECT_EQ(rebuilt["a_dorvish"].title, "Derwisch");
  EXPECT_FALSE(rebuilt["a_skateboard"].unlocked);
  EXPECT_EQ(rebuilt["a_skateboard"].title, "Skater (de)");
  EXPECT_TRUE(rebuilt["a_new"].unlocked) << "an achievement the old table lacked keeps what the rebuild gave";
}

}  // namespace
