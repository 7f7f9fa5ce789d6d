/*
 * Checks where generated files may go and what is left on disk when a write succeeds or fails. A
 * relative path is first resolved below a root folder, and WriteOutputFile refuses the same paths
 * as OutputPathBelow. The old file has to survive a failed write, which is tested with real files
 * and a process limit on file size.
 */
#include "core/translation_sync/translation_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/translation_sync/sync_test_support.h"

namespace {

namespace fs = std::filesystem;
using sync_test::LogCapture;
using sync_test::ReadFile;
using sync_test::TempFolder;

TEST(TranslationFiles, PathsBelowTheRootAreTaken) {
  TempFolder root;
  // The result is a resolved path, so the expected base must be resolved too in case the temporary
  // folder lies behind a link.
  const fs::path base = fs::canonical(root.path());
  EXPECT_EQ(OutputPathBelow(root.path(), "assets/strings/pt.txt"), base / "assets/strings/pt.txt");
  EXPECT_EQ(OutputPathBelow(root.path(), "a/../b.txt"), base / "b.txt");
  EXPECT_EQ(OutputPathBelow(root.path().string() + "/", "b.txt"), base / "b.txt");
}

// The root is a subfolder here, so that a file escaping by one level would land in the test's own
// folder and be noticed. The link case looks fine as text and leaves the root only once links are
// followed; "." and the empty path name the root itself, not a file in it.
TEST(TranslationFiles, PathsLeavingTheRootAreRefusedAndLogged) {
  TempFolder root;
  fs::create_directories(root.path() / "inside");
  fs::create_directories(root.path() / "elsewhere");
  fs::create_directory_symlink(root.path() / "elsewhere", root.path() / "inside" / "link");
  const fs::path jail = root.path() / "inside";
  for (const fs::path& relative :
       {fs::path("../escape.txt"), fs::path("a/../../escape.txt"), fs::path("/tmp/escape.txt"),
        fs::path("link/escape.txt"), fs::path("."), fs::path("")}) {
    LogCapture log;
    EXPECT_FALSE(OutputPathBelow(jail, relative).has_value()) << relative;
    EXPECT_FALSE(WriteOutputFile(jail, relative, "x")) << relative;
    EXPECT_TRUE(log.Has("Refused to write")) << relative;
  }
  EXPECT_TRUE(fs::is_empty(root.path() / "elsewhere"));
  EXPECT_FALSE(fs::exists(root.path() / "escape.txt"));

  LogCapture log;
  // An empty root has its own log message and is not taken as the current folder.
  EXPECT_FALSE(WriteOutputFile("", "a.txt", "x"));
  EXPECT_TRUE(log.Has("cannot be resolved"));
}

TEST(TranslationFiles, WriteReplacesTheFileWholeAndMakesFolders) {
  TempFolder root;
  ASSERT_TRUE(WriteOutputFile(root.path(), "assets/strings/pt.txt", "first version, longer\n"));
  // The second text is shorter, so leftovers of the first would show.
  ASSERT_TRUE(WriteOutputFile(root.path(), "assets/strings/pt.txt", "second\n"));
  EXPECT_EQ(ReadFile(root.path() / "assets/strings/pt.txt"), "second\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(root.path() / "assets/strings"), fs::directory_iterator()), 1)
      << "no temporary file stays";
}

// Files may grow to one byte while alive, so any longer write fails (even for root).
class TinyFileLimit {
 public:
  TinyFileLimit() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Lowering the soft limit alone lets the destructor raise it again without special rights.
    rlimit tiny = old_;
    tiny.rlim_cur = 1;
    // By default this signal ends the process; ignored, it lets the write return an error. It is
    // ignored before the limit drops and restored after the limit is lifted.
    oldSignal_ = ::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~TinyFileLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldSignal_);
  }

 private:
  rlimit old_{};
  sighandler_t oldSignal_ = SIG_DFL;
};

TEST(TranslationFiles, FailedWriteKeepsTheOldFile) {
  TempFolder root;
  ASSERT_TRUE(WriteOutputFile(root.path(), "keep.txt", "old"));
  LogCapture log;
  {
    // "new" needs three bytes where one is allowed. The inner scope lifts the limit before the
    // checks.
    TinyFileLimit limit;
    EXPECT_FALSE(WriteOutputFile(root.path(), "keep.txt", "new"));
  }
  EXPECT_TRUE(log.Has("keep.txt"));
  EXPECT_EQ(ReadFile(root.path() / "keep.txt"), "old");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root.path())) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"keep.txt"}) << "the temporary file goes too";
}

}  // namespace
