// The user-content folders: made at the first start and left alone later, and which background
// folders count as complete.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "frontend/user_content.h"
#include "support/game_sim.h"

namespace {

namespace fs = std::filesystem;

// Boots the game on prepared save folders and checks which user-content folders it makes, keeps
// and lists. The helpers write the files before the boot, the first step after it lets the game
// look at them, and the result is read from both the UserContent object and the log. A background
// counts only as a folder holding all four of these files. When none does, the list is absent
// rather than empty.
const std::vector<std::string> kFourFiles = {"cfg.ini", "back.png", "middle.png", "front.png"};

// Makes missing parent folders first, because opening a file for writing does not create them. An
// existing file is overwritten.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

// A backgrounds folder entry with the files given.
void Background(const std::string& root, const std::string& name, const std::vector<std::string>& files) {
  // With no files given this still makes the folder itself.
  const fs::path folder = fs::path(root) / "content" / "local" / "backgrounds" / name;
  fs::create_directories(folder);
  for (const std::string& file : files) Touch(folder / file);
}

// The names of the "BACKGROUND READY: " log lines, in log order.
std::vector<std::string> ReadyNames(sim::Sim& s) {
  const std::string mark = "BACKGROUND READY: ";
  std::vector<std::string> names;
  for (const std::string& line : s.logLines()) {
    // The mark may stand anywhere in a log line; the name is everything after it.
    const std::size_t at = line.find(mark);
    if (at != std::string::npos) names.push_back(line.substr(at + mark.size()));
  }
  return names;
}

TEST(UserContent, TheFirstStartMakesTheFoldersAndLaterStartsKeepThem) {
  // The process id keeps test processes running at the same time out of each other's folder.
  // Clearing it first removes what an earlier run with the same id may have left.
  const fs::path root = fs::temp_directory_path() / ("kelbrant_content_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  {
    // The block ends this game before the second one starts on the same folder. Construction alone
    // creates nothing; the folders come with the boot and the first step.
    sim::GameSim first(1, root.string());
    EXPECT_FALSE(fs::exists(root / "content"));
    first.Boot();
    first.Step();
    for (const char* folder : {"content/local", "content/local/backgrounds", "content/local/outfits"})
      EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    EXPECT_FALSE(first.First<UserContent>()->backgrounds.has_value());
  }
  Touch(root / "content/local/outfits/mine.png");
  Background(root.string(), "sunset", kFourFiles);
  // Read after the test's own files are in place. A folder's write time changes when an entry
  // directly in it is added or removed, so making "backgrounds" or "outfits" anew would show.
  const fs::file_time_type made = fs::last_write_time(root / "content/local");
  {
    sim::GameSim later(2, root.string());
    later.Boot();
    later.Step();
    EXPECT_EQ(fs::last_write_time(root / "content/local"), made) << "nothing new under content/local";
    EXPECT_TRUE(fs::exists(root / "content/local/outfits/mine.png"));
    EXPECT_EQ(later.First<UserContent>()->backgrounds, std::vector<std::string>{"sunset"});
  }
  fs::remove_all(root);
}

TEST(UserContent, OnlyCompleteBackgroundFoldersAreListed) {
  struct Entry {
    std::string name;
    std::vector<std::string> files;
    // False makes a plain file of that name in the backgrounds folder, to show that a matching
    // name alone is not enough.
    bool folder = true;
  };
  struct Case {
    const char* name;
    std::vector<Entry> entries;
    std::optional<std::vector<std::string>> listed;
  };
  // In "two" the folders are made as beach, attic but expected as attic, beach: the list goes by
  // name, not by order of creation.
  const std::vector<Case> cases = {
      {"complete", {{"sunset", kFourFiles}}, std::vector<std::string>{"sunset"}},
      {"no middle.png", {{"sunset", {"cfg.ini", "back.png", "front.png"}}}, std::nullopt},
      {"a plain file", {{"sunset", {}, false}}, std::nullopt},
      {"two", {{"beach", kFourFiles}, {"attic", kFourFiles}}, std::vector<std::string>{"attic", "beach"}},
      {"empty", {}, std::nullopt},
      // The four files in the backgrounds folder itself: "." is no background.
      {"the folder itself", {{".", kFourFiles}}, std::nullopt},
  };
  for (const Case& c : cases) {
    sim::GameSim sim;
    fs::create_directories(fs::path(sim.saveFolder()) / "content" / "local" / "backgrounds");
    for (const Entry& e : c.entries) {
      if (e.folder) {
        Background(sim.saveFolder(), e.name, e.files);
      } else {
        Touch(fs::path(sim.saveFolder()) / "content" / "local" / "backgrounds" / e.name);
      }
    }
    sim.Boot();
    sim.Step();
    const UserContent* content = sim.First<UserContent>();
    ASSERT_NE(content, nullptr) << c.name;
    EXPECT_EQ(content->backgrounds, c.listed) << c.name;
    // An absent list must log nothing, and a present one must log each name once, in the list's
    // order.
    EXPECT_EQ(ReadyNames(sim), c.listed.value_or(std::vector<std::string>{})) << c.name;
  }
}

}  // namespace
