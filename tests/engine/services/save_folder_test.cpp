/*
 * Checks that file operations by name stay inside one root folder and that a save replaces a file
 * as a whole. Names may use backslashes or slashes and are turned into paths under the root; those
 * that would leave it are refused and logged. The root lies one level below the temporary folder,
 * so the tests can look beside it for anything that escaped. Later tests plant links, FIFOs and
 * leftover temporary files, and let two processes save the same file at once.
 */
#include "engine/services/save_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "service_fixtures.h"

namespace {

mode_t Permissions(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // The mask removes the file type bits, leaving only the permissions, so results compare directly
  // with 0600 or 0700.
  return info.st_mode & 0777;
}

class SaveFolderTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  // Members are initialized in the order they are declared: temp, then root built from it, then
  // folder built from root. The folder on disk is only made in SetUp, after the SaveFolder exists.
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
    // An empty name means the root itself. It needs its own branch because root / "" would add a
    // trailing slash and compare unequal.
    EXPECT_EQ(*path, *c.inside ? root / c.inside : root) << c.name;
  }
}

TEST_F(SaveFolderTest, NamesThatLeaveTheFolderAreRefusedAndLogged) {
  // Any part equal to .. is refused, even in a/../b, which would end up inside the root. Absolute
  // paths and drive letters are refused too, and so is a NUL, for which the list holds std::string
  // built with a length: a plain C string would end at "a".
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
  // The name a\..\..\outside.txt begins with a valid part, so this shows that the name is judged
  // as a whole before any folder is made.
  EXPECT_FALSE(std::filesystem::exists(root / "a"));
}

TEST_F(SaveFolderTest, TextKeepsEveryByteAndReplacesTheOldFileWhole) {
  const std::string text = "first\r\nsecond\n\nthird without break";
  ASSERT_TRUE(folder.WriteText("crash.log", text));
  EXPECT_EQ(folder.ReadText("crash.log"), text);
  // The second text is shorter on purpose: writing over the old bytes without truncating would
  // leave the tail of the first one.
  ASSERT_TRUE(folder.WriteText("crash.log", "short"));
  EXPECT_EQ(folder.ReadText("crash.log"), "short");
  EXPECT_EQ(folder.List(""), (std::vector<eng::FolderEntry>{{"crash.log", false}})) << "no temporary file stays";
}

TEST_F(SaveFolderTest, FailuresAreReportedAsFailures) {
  test::LogCapture log;
  EXPECT_EQ(folder.ReadText("missing.txt"), std::nullopt);
  // A write does not create missing parent folders; CreateFolder has to come first.
  EXPECT_FALSE(folder.WriteText("no\\such\\folder\\file.txt", "x"));
  EXPECT_FALSE(folder.CopyFile("missing.txt", "copy.txt"));
  EXPECT_FALSE(folder.DeleteFile("missing.txt"));
  EXPECT_FALSE(folder.FileExists("copy.txt"));
  EXPECT_FALSE(log.lines.empty());
}

TEST_F(SaveFolderTest, CreatedFilesAndFoldersArePrivateToTheUser) {
  ASSERT_TRUE(folder.CreateFolder("content\\local\\outfits\\"));
  EXPECT_TRUE(folder.FolderExists("content\\local\\outfits"));
  // The folder in the middle of the path is checked as well, since one call creates all three
  // levels and each must be private.
  EXPECT_EQ(Permissions(root / "content"), 0700u);
  EXPECT_EQ(Permissions(root / "content/local/outfits"), 0700u);
  EXPECT_TRUE(folder.CreateFolder("content\\local\\outfits\\")) << "creating an existing folder succeeds";

  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", "[settings]\n"));
  EXPECT_EQ(Permissions(root / "kelbSteam.ini"), 0600u);
  // An old file readable by everyone becomes private when rewritten.
  ::chmod((root / "kelbSteam.ini").c_str(), 0644);
  // The permissions come from the new save and are not carried over from the file it replaces.
  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", "[settings]\n"));
  EXPECT_EQ(Permissions(root / "kelbSteam.ini"), 0600u);
}

TEST_F(SaveFolderTest, ListGivesSortedEntriesWithFolderFlags) {
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\night"));
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\beach"));
  ASSERT_TRUE(folder.WriteText("content\\local\\backgrounds\\readme.txt", "x"));
  // night was created before beach, so the expected order can only come from sorting. A list that
  // cannot be made, for a missing folder or a refused name, is empty.
  std::vector<eng::FolderEntry> expected = {{"beach", true}, {"night", true}, {"readme.txt", false}};
  EXPECT_EQ(folder.List("content\\local\\backgrounds\\"), expected);
  EXPECT_TRUE(folder.List("content\\missing").empty());
  EXPECT_TRUE(folder.List("..").empty());
}

TEST_F(SaveFolderTest, ListFoldersGivesEachFolderWithItsOwnEntries) {
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\night\\parts"));
  ASSERT_TRUE(folder.WriteText("content\\local\\backgrounds\\night\\front.png", "x"));
  ASSERT_TRUE(folder.CreateFolder("content\\local\\backgrounds\\beach"));
  ASSERT_TRUE(folder.WriteText("content\\local\\backgrounds\\readme.txt", "x"));
  std::filesystem::create_directory(temp / "elsewhere");
  std::filesystem::create_symlink(temp / "elsewhere", root / "content" / "local" / "backgrounds" / "linked");
  const std::vector<eng::FolderListing> listed = folder.ListFolders("content\\local\\backgrounds\\");
  ASSERT_EQ(listed.size(), 2u) << "no plain file, no link";
  EXPECT_EQ(listed[0].name, "beach");
  EXPECT_TRUE(listed[0].entries.empty());
  EXPECT_EQ(listed[1].name, "night");
  // Only direct entries are given: parts appears with its folder flag, and nothing below it is
  // listed.
  EXPECT_EQ(listed[1].entries, (std::vector<eng::FolderEntry>{{"front.png", false}, {"parts", true}}));
  EXPECT_TRUE(folder.ListFolders("content\\missing").empty());
  EXPECT_TRUE(folder.ListFolders("..").empty());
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
  // The source of an import is a real path that may lie outside the root; only the target is a
  // name under it and must pass the same checks, as the refusal below shows. The bytes include a
  // NUL, so their length of 6 is given explicitly.
  ASSERT_TRUE(folder.ImportFile(temp / "picked.png", "tmp\\base.png"));
  EXPECT_EQ(folder.ReadText("tmp\\base.png"), std::string("\x89PNG\0\1", 6));
  EXPECT_FALSE(folder.ImportFile(temp / "picked.png", "..\\escape.png"));
}

TEST_F(SaveFolderTest, WorkingFolderIsTheRootWithATrailingSlash) {
  // With the slash at the end a file name can be appended directly.
  EXPECT_EQ(folder.WorkingFolder(), root.string() + "/");
}

// What the folder above the root holds, so a test can tell nothing new appeared there.
std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  // The iterator does not enter linked folders and gives entries in no fixed order, hence the
  // sort.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(SaveFolderTest, LinksInsideTheFolderNeverLeadOutOfIt) {
  const std::filesystem::path outside = temp / "outside";
  std::filesystem::create_directory(outside);
  test::WriteRaw(outside / "secret.txt", "outside");
  // Links are planted where a path might pass through them: a folder at the top, the save file
  // itself, a plain temporary name next to it, and a folder further down inside a real one.
  std::filesystem::create_directory_symlink(outside, root / "linked");
  std::filesystem::create_symlink(outside / "secret.txt", root / "kelbSteam.ini");
  std::filesystem::create_symlink(outside / "secret.txt", root / "kelbSteam.ini.tmp");
  std::filesystem::create_directory(root / "real");
  std::filesystem::create_symlink(outside, root / "real" / "deeper");
  ASSERT_TRUE(folder.WriteText("a.txt", "alpha"));

  // Each entry returns true when the operation got through the link, so all of them must return
  // false. Reads, writes and existence checks are covered as well as the source and the target of
  // a copy, since each may resolve its path separately.
  const std::pair<const char*, std::function<bool()>> refused[] = {
      {"write through a linked folder", [&] { return folder.WriteText("linked\\new.txt", "x"); }},
      {"write through a linked folder further down", [&] { return folder.WriteText("real\\deeper\\new.txt", "x"); }},
      {"read through a linked folder", [&] { return folder.ReadText("linked\\secret.txt").has_value(); }},
      {"read a linked file", [&] { return folder.ReadText("kelbSteam.ini").has_value(); }},
      {"a linked file exists", [&] { return folder.FileExists("kelbSteam.ini"); }},
      {"a file through a linked folder exists", [&] { return folder.FileExists("linked\\secret.txt"); }},
      {"a linked folder exists", [&] { return folder.FolderExists("linked"); }},
      {"create inside a linked folder", [&] { return folder.CreateFolder("linked\\sub"); }},
      {"delete through a linked folder", [&] { return folder.DeleteFile("linked\\secret.txt"); }},
      {"copy out through a linked folder", [&] { return folder.CopyFile("linked\\secret.txt", "copy.txt"); }},
      {"copy in through a linked folder", [&] { return folder.CopyFile("a.txt", "linked\\copy.txt"); }},
      {"list a linked folder", [&] { return !folder.List("linked").empty(); }},
  };
  for (const auto& [what, operation] : refused) {
    test::LogCapture log;
    EXPECT_FALSE(operation()) << what;
  }
  EXPECT_EQ(folder.List(""), (std::vector<eng::FolderEntry>{{"a.txt", false}, {"real", true}})) << "links are left out";

  // A save replaces the link itself, planted at the file's name or at an old temporary name.
  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", "[settings]\n"));
  // Before the save this name was a refused link; now it reads as a plain file. The target outside
  // still has its old text and no new neighbour, so the save did not go through the link.
  EXPECT_EQ(folder.ReadText("kelbSteam.ini"), "[settings]\n");
  EXPECT_EQ(Entries(outside), (std::vector<std::string>{(outside / "secret.txt").string()}));
  EXPECT_EQ(test::ReadRaw(outside / "secret.txt"), "outside");
}

TEST_F(SaveFolderTest, WhatIsNeitherAFileNorAFolderIsRefusedWithoutBlocking) {
  // Opening a FIFO to read normally waits until someone opens it to write, and /dev/zero never
  // ends. One FIFO lies inside the root and one outside, because a read by name and an import take
  // different sources.
  ASSERT_EQ(::mkfifo((root / "pipe").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((temp / "picked").c_str(), 0600), 0);
  ASSERT_TRUE(folder.CreateFolder("tmp"));
  test::LogCapture log;
  // Each of these waited forever for a writer, or read without end.
  EXPECT_EQ(folder.ReadText("pipe"), std::nullopt);
  EXPECT_FALSE(folder.FileExists("pipe"));
  EXPECT_FALSE(folder.CopyFile("pipe", "copy.txt"));
  EXPECT_FALSE(folder.ImportFile(temp / "picked", "copy.txt"));
  EXPECT_FALSE(folder.ImportFile("/dev/zero", "copy.txt"));
  EXPECT_EQ(folder.ReadText("tmp"), std::nullopt);
  EXPECT_FALSE(folder.FileExists("copy.txt"));
  // Two reads, one copy and two imports fail above, which accounts for five lines; asking whether
  // a file exists logs nothing.
  EXPECT_EQ(log.lines.size(), 5u);
}

TEST_F(SaveFolderTest, NamesWithoutAFileAreRefusedBeforeAnythingIsCreated) {
  ASSERT_TRUE(folder.CreateFolder("tmp"));
  const std::vector<std::string> before = Entries(temp.path());
  // These names point at the root or at a folder, with no file name at the end. Comparing the
  // whole tree before and after shows that not even a temporary file was made for them.
  for (const char* name : {"", "./", ".", "tmp\\", "tmp/.", "tmp\\.\\"}) {
    test::LogCapture log;
    EXPECT_FALSE(folder.WriteText(name, "x")) << name;
    EXPECT_FALSE(folder.WriteNewText(name, "x")) << name;
    ASSERT_FALSE(log.lines.empty()) << name;
    EXPECT_NE(log.lines.front().find("refused"), std::string::npos) << log.lines.front();
  }
  EXPECT_EQ(Entries(temp.path()), before);
}

TEST_F(SaveFolderTest, ANewFileNeverReplacesAnOldOne) {
  ASSERT_TRUE(folder.WriteNewText("kept.bad", "first"));
  test::LogCapture log;
  EXPECT_FALSE(folder.WriteNewText("kept.bad", "second"));
  EXPECT_EQ(folder.ReadText("kept.bad"), "first");
  ASSERT_TRUE(folder.WriteText("file.ini", "now"));
  // A refused move leaves its source in place, so the same file can still be moved to a free name
  // below, with its text intact.
  EXPECT_FALSE(folder.MoveToNewName("file.ini", "kept.bad"));
  EXPECT_EQ(folder.ReadText("kept.bad"), "first");
  EXPECT_TRUE(folder.MoveToNewName("file.ini", "other.bad"));
  EXPECT_FALSE(folder.FileExists("file.ini"));
  EXPECT_EQ(folder.ReadText("other.bad"), "now");
}

// Two games on one machine save the same file at once: a read always sees one whole save.
TEST_F(SaveFolderTest, ASaveClearsWhatKilledSavesOfThatFileLeftBehind) {
  const pid_t gone = 999'999'999;  // beyond any pid the kernel hands out
  // A temporary name is the file's name, the process id, a dash, a number and .tmp. A save removes
  // such a file only when it belongs to the same target and its process no longer runs. The names
  // to keep each break one of these conditions, so cleaning up cannot hit another file or a save
  // still in progress.
  const std::vector<std::string> abandoned = {"a.txt." + std::to_string(gone) + "-3.tmp"};
  const std::vector<std::string> kept = {
      "a.txt.1-3.tmp",                                   // its process is still running
      "b.txt." + std::to_string(gone) + "-3.tmp",        // another file's
      "a.txt." + std::to_string(gone) + ".tmp",          // not a name saves make
      "a.txt.x" + std::to_string(gone) + "-3.tmp",
  };
  for (const std::string& name : abandoned) test::WriteRaw(root / name, "half");
  for (const std::string& name : kept) test::WriteRaw(root / name, "other");
  ASSERT_TRUE(folder.WriteText("a.txt", "whole"));
  for (const std::string& name : abandoned) EXPECT_FALSE(std::filesystem::exists(root / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(root / name)) << name;
  EXPECT_EQ(folder.ReadText("a.txt"), "whole");
}

TEST_F(SaveFolderTest, TwoProcessesSavingTheSameFileNeverMixTheirBytes) {
  // Each save is 262144 bytes, large enough that a reader could catch a half-written file if saves
  // went straight into the target.
  constexpr std::size_t kSize = 256 << 10;
  constexpr int kSaves = 150;
  // The file exists before the writers start, so a read that finds nothing counts as broken and
  // not as too early.
  ASSERT_TRUE(folder.WriteText("kelbSteam.ini", std::string(kSize, 'a')));
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    if (writers[w] == 0) {
      // One child writes only a and the other only b, so a file holding both letters is a mix of
      // two saves. The children report by exit code and leave through _exit, which skips the exit
      // handlers and buffers copied from the test process.
      const std::string text(kSize, static_cast<char>('a' + w));
      for (int i = 0; i < kSaves; ++i)
        if (!folder.WriteText("kelbSteam.ini", text)) ::_exit(1);
      ::_exit(0);
    }
  }
  int reads = 0, broken = 0;
  for (int done = 0; done < 2;) {
    std::optional<std::string> text = folder.ReadText("kelbSteam.ini");
    ++reads;
    // The order of the tests matters: the text must exist and have the full size before front()
    // may be called on it. A whole save consists of one repeated letter, so any other letter marks
    // a mix.
    if (!text || text->size() != kSize || text->find_first_not_of(text->front()) != std::string::npos) ++broken;
    int status = 0;
    for (pid_t& writer : writers) {
      // WNOHANG lets the reads go on while the writers still run. A finished writer is set to 0
      // and skipped from then on, because waitpid with 0 would wait for any child of the process
      // group.
      if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every save succeeds";
        writer = 0;
        ++done;
      }
    }
  }
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  for (const eng::FolderEntry& entry : folder.List("")) EXPECT_EQ(entry.name, "kelbSteam.ini") << "no temporary file stays";
}

}  // namespace
