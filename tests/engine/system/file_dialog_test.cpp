/*
 * Checks the file dialog from the argument list it builds, through the search for a tool, to the
 * output it reads back. No real dialog opens: the fixture writes small shell scripts named like
 * the tools and points PATH at them. The tests that call ChooseFileToOpen depend on that PATH, so
 * Tool has to run first.
 */
#include "engine/system/file_dialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/log_capture.h"

namespace {

using Argv = std::vector<std::string>;

TEST(FileDialog, ArgvCarriesTitleAndFiltersAsSeparateArguments) {
  // The title is full of shell syntax; it has to stay one element of the vector, spaces and all.
  const std::string title = "Choose; rm -rf ~ $(x)";
  EXPECT_EQ(eng::FileDialogArgv(eng::DialogTool::Zenity, title, "Sprites|*.png;*.jpg|All|*.*"),
            (Argv{"zenity", "--file-selection", "--title=" + title, "--file-filter=Sprites | *.png *.jpg",
                  "--file-filter=All | *.*"}));
  // The two tools want filters in opposite forms: zenity takes the name first and patterns split
  // by spaces, kdialog the pattern first. Without a starting folder kdialog still needs its
  // positional argument, hence the dot.
  EXPECT_EQ(eng::FileDialogArgv(eng::DialogTool::Kdialog, title, "Sprites|*.*"),
            (Argv{"kdialog", "--title", title, "--getopenfilename", ".", "*.*|Sprites"}));
  // The starting folder is one argument too; zenity needs the trailing separator to open it.
  EXPECT_EQ(eng::FileDialogArgv(eng::DialogTool::Zenity, "t", "", "/my skins"),
            (Argv{"zenity", "--file-selection", "--title=t", "--filename=/my skins/"}));
  EXPECT_EQ(eng::FileDialogArgv(eng::DialogTool::Kdialog, "t", "", "/my skins/"),
            (Argv{"kdialog", "--title", "t", "--getopenfilename", "/my skins/"}));
  // A filter without patterns adds nothing.
  EXPECT_EQ(eng::FileDialogArgv(eng::DialogTool::Zenity, "t", "Broken"), (Argv{"zenity", "--file-selection", "--title=t"}));
}

class FakeDialogTool : public testing::Test {
 protected:
  FakeDialogTool() {
    std::filesystem::create_directories(dir);
    const char* path = std::getenv("PATH");
    savedPath = path ? path : "";
  }
  ~FakeDialogTool() override {
    // PATH belongs to the whole process, so it is put back for tests that run later in it.
    setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(dir);
  }
  // Writes an executable script and makes the test's folder the whole of PATH, which keeps
  // installed dialog tools out of reach. Scripts should therefore keep to shell builtins such as
  // echo and exit.
  void Tool(const std::string& name, const std::string& script) {
    const auto file = dir / name;
    std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    setenv("PATH", dir.c_str(), 1);
  }
  // One folder per test and process: ctest runs tests side by side.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
      ("kel_dialog_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + std::to_string(getpid()));
  std::string savedPath;
};

TEST_F(FakeDialogTool, FindsZenityBeforeKdialog) {
  Tool("kdialog", "exit 0");
  // The missing first folder must be passed over, not end the search.
  auto found = eng::FindDialogTool("/nonexistent:" + dir.string());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, eng::DialogTool::Kdialog);
  Tool("zenity", "exit 0");
  found = eng::FindDialogTool(dir.string());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->first, eng::DialogTool::Zenity);
  EXPECT_EQ(found->second, (dir / "zenity").string());
  EXPECT_FALSE(eng::FindDialogTool("/nonexistent"));
}

TEST_F(FakeDialogTool, ChosenPathComesBackWithoutItsNewline) {
  // The tool echoes its own title argument, which must arrive untouched by any shell.
  Tool("zenity", "echo \"/home/me/$2\"");
  // The script's $1 is --file-selection and $2 the title argument, so the echo prints
  // /home/me/--title=a b;$(c) and a newline, which must be gone from the result.
  const auto chosen = eng::ChooseFileToOpen("a b;$(c)", "All|*.*");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(*chosen, "/home/me/--title=a b;$(c)");
}

TEST_F(FakeDialogTool, CancelAndMissingToolAreLoggedNullopt) {
  Tool("zenity", "exit 1");
  {
    LogCapture log;
    EXPECT_FALSE(eng::ChooseFileToOpen("t", "All|*.*"));
    EXPECT_TRUE(log.Contains("no file chosen"));
  }
  // PATH still names the folder, now without any tool in it, so the search itself comes up empty.
  std::filesystem::remove(dir / "zenity");
  LogCapture log;
  EXPECT_FALSE(eng::ChooseFileToOpen("t", "All|*.*"));
  EXPECT_TRUE(log.Contains("neither zenity nor kdialog"));
}

TEST(FileDialogRun, OutputOnlyOnSuccess) {
  // The newline is kept at this level; ChooseFileToOpen is the one that returns the path without
  // it.
  EXPECT_EQ(eng::RunForOutput({"/bin/echo", "hi"}), "hi\n");
  EXPECT_FALSE(eng::RunForOutput({"/bin/false"}));
  EXPECT_FALSE(eng::RunForOutput({"/nonexistent/tool"}));
  EXPECT_FALSE(eng::RunForOutput({}));
}

}  // namespace
