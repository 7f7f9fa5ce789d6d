#include "engine/services/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "service_fixtures.h"

namespace {

mode_t Permissions(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

class SaveFolderTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  std::filesystem::path root = temp / "save";
  eng::SaveFolder folder{root};
  void SetUp() override { std::filesystem::create_directory(root); }
};

TEST_F(SaveFolderTest, NamesTheGameGivesLandInsideTheRoot) {
  struct Case {
    const char* name;
    const char* inside;
  } cases[] = {
      {"kelbSteam.ini", "kelbSteam.ini"},
      {"content\\local\\backgrounds\\", "content/local/backgrounds"},
      {"tmp\\", "tmp"},
      {"tmp\\base.png", "tmp/base.png"},
      {".\\a.txt", "a.txt"},
      {"a//b", "a/b"},
      {"a..b", "a..b"},
      {"", ""},
  };
  for (const auto& c : cases) {
    auto path = folder.PathOf(c.name);
    ASSERT_TRUE(path) << c.name;
    EXPECT_EQ(*path, *c.inside ? root / c.inside : root) << c.name;
  }
}

TEST_F(SaveFolderTest, NamesThatLeaveTheFolderAreRefusedAndLogged) {
  const std::string cases[] = {
      "..",           "..\\outside.txt", "a\\..\\..\\outside.txt", "a/../b",
      "/tmp/x.txt",   "\\etc\\passwd",   "C:\\Windows\\x.ini",     "c:x",
      std::string("a\0b", 3),
  };
  for (const auto& name : cases) {
    test::LogCapture log;
    EXPECT_FALSE(folder.PathOf(name)) << name;
    EXPECT_FALSE(folder.WriteText(name, "x")) << name;
    EXPECT_FALSE(folder.CreateFolder(name)) << name;
    EXPECT_FALSE(folder.ReadText(name)) << name;
    ASSERT_FALSE(log.lines.empty()) << name;
    EXPECT_NE(log.lines.front().find("refused"), std::string::npos) << log.lines.front();
  }
  EXPECT_FALSE(std::filesystem::exists(temp / "outside.txt"));
  EXPECT_FALSE(std::filesystem::exists(root / "a"));
}

TEST_F(SaveFolderTest, TextKeepsEveryByteAndReplacesTheOldFileWhole) {
  const std::string text = "first\r\nsecond\n\nthird without break";
  ASSERT_TRUE(folder.WriteText("crash.log", text));
  EXPECT_EQ(folder.ReadText("crash.log"), text);
  ASSERT_TRUE(folder.WriteText("crash.log", "short"));
  EXPECT_EQ(folder.ReadText("crash.log"), "short");
  EXPECT_FALSE(std::filesystem::exists(root / "crash.log.tmp"));
}

TEST_F(SaveFolderTest, FailuresAreReportedAsFailures) {
  test::LogCapture log;
  EXPECT_EQ(folder.ReadText("missing.txt"), std::nullopt);
  EXPECT_FALSE(folder.WriteText("no\\such\\folder\\file.txt", "x"));
  EXPECT_FALSE(folder.CopyFile("missing.txt", "copy.txt"));
  EXPECT_FALSE(folder.DeleteFile("missing.txt"));
  EXPECT_FALSE(folder.FileExists("copy.txt"));
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(SaveFolderTest, CreatedFilesAndFoldersArePrivateToTheUser) {
  ASSERT_TRUE(folder.CreateFolder("content\\local\\outfits\\"));
  EXPECT_TRUE(folder.FolderExists("content\\local\\outfits"));
  EXPECT_EQ(Permissions(root / "content"), 0700u);
  EXPECT_EQ(Permissions(root / "content/local/outfits"), 0700u);
  EXPECT_TRUE(folder.CreateFolder("content\\local\\outfits\\")) << "creating an existing folder succeeds";

  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", "[settings]\n"));
  EXPECT_EQ(Permissions(root / "kelbSteam.ini"), 0600u);
  // An old file readable by everyone becomes private when rewritten.
  ::chmod((root / "kelbSteam.ini").c_str(), 0644);
  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", "[settings]\n"));
  EXPECT_EQ(Permissions(root / "kelbSteam.ini"), 0600u);
}

TEST_F(SaveFolderTest, ListGivesSortedEntriesWithFolderFlags) {
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\night"));
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\beach"));
  ASSERT_TRUE(folder.WriteText("content\\local\\backgrounds\\readme.txt", "x"));
  std::vector<eng::FolderEntry> expected = {{"beach", true}, {"night", true}, {"readme.txt", false}};
  EXPECT_EQ(folder.List("content\\local\\backgrounds\\"), expected);
  EXPECT_TRUE(folder.List("content\\missing").empty());
  EXPECT_TRUE(folder.List("..").empty());
}

TEST_F(SaveFolderTest, CopyDeleteAndImport) {
  ASSERT_TRUE(folder.WriteText("a.txt", "alpha"));
  ASSERT_TRUE(folder.CreateFolder("tmp"));
  ASSERT_TRUE(folder.CopyFile("a.txt", "tmp\\b.txt"));
  EXPECT_EQ(folder.ReadText("tmp\\b.txt"), "alpha");
  EXPECT_FALSE(folder.DeleteFile("tmp")) << "a folder is not a file";
  EXPECT_TRUE(folder.DeleteFile("a.txt"));
  EXPECT_FALSE(folder.FileExists("a.txt"));
  EXPECT_TRUE(folder.FileExists("tmp\\b.txt"));

  test::WriteRaw(temp / "picked.png", std::string("\x89PNG\0\1", 6));
  ASSERT_TRUE(folder.ImportFile(temp / "picked.png", "tmp\\base.png"));
  EXPECT_EQ(folder.ReadText("tmp\\base.png"), std::string("\x89PNG\0\1", 6));
  EXPECT_FALSE(folder.ImportFile(temp / "picked.png", "..\\escape.png"));
}

TEST_F(SaveFolderTest, WorkingFolderIsTheRootWithATrailingSlash) {
  EXPECT_EQ(folder.WorkingFolder(), root.string() + "/");
}

}  // namespace
