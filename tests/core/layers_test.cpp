/*
 * Reads the include lines of the source tree and checks which folders may depend on which.
 * IncludesBelow walks a folder under src and returns one record for each include it finds; the
 * tests then check the targets by prefix or by the form of their names. Nothing is compiled for
 * this, so an include inside a disabled #if block counts too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/source_paths.h"

namespace {
namespace fs = std::filesystem;

struct Include {
  std::string file;  // below src/
  std::string target;
  bool angled;
};

std::vector<Include> IncludesBelow(const std::string& folder) {
  const fs::path src = fs::path(test::SourceDir()) / "src";
  // Group 1 is the opening bracket or quote, group 2 the path. The anchor at the line start skips
  // an include commented out with slashes.
  const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> out;
  for (const auto& entry : fs::recursive_directory_iterator(src / folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::string text;
    while (std::getline(in, text)) {
      std::smatch m;
      if (std::regex_search(text, m, line))
        out.push_back({fs::relative(entry.path(), src).generic_string(), m[2], m[1] == "<"});
    }
  }
  return out;
}

// Searching backwards from position 0 can only match at the very start, so a prefix found later in
// the path does not count.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(Layers, CoreIncludesNoLaterFolderOutsideTheStartupWiring) {
  const std::set<std::string> wiring{"core/startup/game_control_wiring.cpp", "core/startup/later.cpp",
                                     "core/startup/scenes.cpp"};
  const std::vector<Include> includes = IncludesBelow("core");
  // With no includes found, the loop below would pass without checking anything.
  ASSERT_GT(includes.size(), 100u);  // the walk found core
  for (const Include& inc : includes) {
    if (inc.angled || wiring.count(inc.file)) continue;
    EXPECT_TRUE(StartsWith(inc.target, "core/") || StartsWith(inc.target, "engine/"))
        << inc.file << " includes " << inc.target;
  }
}

TEST(Layers, GameCodeIncludesOnlyTheStandardLibraryFromOutside) {
  // The toolchain's and the system's own headers, used by the crash report; no library.
  const std::set<std::string> system{"cxxabi.h", "unistd.h"};
  for (const char* folder : {"core", "combat", "flow", "progress", "frontend", "ballgame"}) {
    for (const Include& inc : IncludesBelow(folder)) {
      // Standard headers have neither a dot nor a folder in their names.
      if (!inc.angled || system.count(inc.target)) continue;
      // A name such as vector passes, while sys/stat.h fails for its slash and its dot.
      EXPECT_EQ(inc.target.find_first_of("./"), std::string::npos) << inc.file << " includes " << inc.target;
    }
  }
}

TEST(Layers, EngineIncludesNoGameHeader) {
  for (const Include& inc : IncludesBelow("engine")) {
    if (inc.angled) continue;
    EXPECT_TRUE(StartsWith(inc.target, "engine/")) << inc.file << " includes " << inc.target;
  }
}

}  // namespace
