/*
 * Drives an ini file through open, edit, close and reopen, and checks both the values read back
 * and the exact bytes on disk. The fixture gives each test a fresh folder and one IniFile that is
 * opened again and again; edits reach the disk when Close is called. Open's result tells how the
 * file was found, and the tests tie each result to what a later save may do: a sound file is
 * rewritten, a damaged one is copied aside first, and an unreadable one must not be replaced.
 */
#include "engine/services/ini_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <random>

#include "engine/services/set_aside.h"
#include "service_fixtures.h"

using namespace std::string_literals;

namespace {

constexpr char kName[] = "kelbSteam.ini";

class IniFileTest : public ::testing::Test {
 protected:
  eng::IniOpen Open() { return ini.Open(folder, kName); }
  // The copies kept aside, by name.
  std::map<std::string, std::string> Aside() const {
    // Maps each name ending in .bad to its full bytes, so one comparison checks the number, the
    // names and the contents of the copies together. ReadRaw goes by path, so a link with such a
    // name shows up with its target's text.
    std::map<std::string, std::string> copies;
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
      std::string name = entry.path().filename().string();
      if (name.ends_with(".bad")) copies[name] = test::ReadRaw(entry.path());
    }
    return copies;
  }
  void ClearAside() {
    for (const auto& [name, bytes] : Aside()) std::filesystem::remove(temp / name);
  }

  test::TempFolder temp;
  eng::SaveFolder folder{temp.path()};
  std::filesystem::path path = temp / kName;
  eng::IniFile ini;
};

TEST_F(IniFileTest, NumbersAndTextsSurviveASaveAndReopen) {
  // The numbers are compared exactly, without a tolerance, so the text written for 0.7 or 1e-9
  // must parse back to the same double. The fallbacks -1 and <default> are not among the stored
  // values, so a lost key cannot pass as a kept one.
  const std::pair<const char*, double> numbers[] = {
      {"bestFight", 37}, {"soundLevel", 0.7}, {"musicLevel", 0.4}, {"negative", -12.25}, {"tiny", 1e-9}, {"zero", 0}};
  // Each text would change in a naive key=value line: outer spaces would be trimmed, surrounding
  // quotes stripped, and = ; # or [ taken as syntax.
  const std::pair<const char*, std::string> texts[] = {
      {"language", "ru"},          {"gjToken", "a=b;c#d"},       {"padded", "  two spaces  "},
      {"quoted", "\"in quotes\""}, {"oneQuote", "\""},           {"empty", ""},
      {"unicode", "Привет, 世界"}, {"brackets", "[not a section]"}, {"tab", "a\tb"},
  };
  ASSERT_EQ(Open(), eng::IniOpen::Missing);
  for (auto [key, value] : numbers) ini.WriteNumber("stats", key, value);
  for (const auto& [key, value] : texts) ini.WriteText("settings", key, value);
  ASSERT_TRUE(ini.Close());

  ASSERT_EQ(Open(), eng::IniOpen::Read);
  for (auto [key, value] : numbers) EXPECT_EQ(ini.ReadNumber("stats", key, -1), value) << key;
  for (const auto& [key, value] : texts) EXPECT_EQ(ini.ReadText("settings", key, "<default>"), value) << key;
}

TEST_F(IniFileTest, NumbersAreWrittenWithoutNeedlessDecimals) {
  Open();
  ini.WriteNumber("stats", "bestFight", 37);
  ini.WriteNumber("settings", "soundLevel", 0.7);
  ini.WriteNumber("stats", "totalKills", 123456789);
  ini.Close();
  // Keys are grouped by section, not by the order of the writes: totalKills was written after
  // soundLevel, yet stands under [stats]. Sections keep the order in which they first appeared.
  // The exact text also pins 37 rather than 37.000000, and the two blank lines between new
  // sections.
  EXPECT_EQ(test::ReadRaw(path), "[stats]\nbestFight=37\ntotalKills=123456789\n\n\n[settings]\nsoundLevel=0.7\n");
}

TEST_F(IniFileTest, ReadingGivesTheDefaultWhenMissingOrNotANumber) {
  // One stored value can answer differently by type. The key whole reads as the number 37 but as
  // the text 37.0, unchanged. The key blank exists, so its text is empty rather than the fallback,
  // while as a number it gives the fallback. Quotes and outer spaces do not stop a value from
  // being read as a number.
  test::WriteRaw(path,
                 "[settings]\nwhole=37.0\nold=\"37.000000\"\nword=yxab\nspaced = 2.5 \nblank=\n"
                 "[stats]\nbestFight=12\n");
  ASSERT_EQ(Open(), eng::IniOpen::Read);
  EXPECT_EQ(ini.ReadNumber("settings", "whole", -1), 37);
  EXPECT_EQ(ini.ReadNumber("settings", "old", -1), 37);
  EXPECT_EQ(ini.ReadNumber("settings", "spaced", -1), 2.5);
  EXPECT_EQ(ini.ReadNumber("settings", "word", -1), -1);
  EXPECT_EQ(ini.ReadNumber("settings", "blank", -1), -1);
  EXPECT_EQ(ini.ReadNumber("settings", "missing", -1), -1);
  EXPECT_EQ(ini.ReadNumber("missing", "bestFight", -1), -1);
  EXPECT_EQ(ini.ReadText("settings", "whole", "x"), "37.0");
  EXPECT_EQ(ini.ReadText("settings", "blank", "x"), "");
  EXPECT_EQ(ini.ReadText("settings", "missing", "x"), "x");
  EXPECT_EQ(ini.ReadNumber("STATS", "BESTFIGHT", -1), 12) << "names are case-insensitive";
}

TEST_F(IniFileTest, KeysAndCommentsTheGameDoesNotKnowAreKept) {
  const std::string original =
      "; written by hand\n[settings]\nlanguage=de\n; a note\nfutureOption=on\n\n[ballmode]\nballGrav=0.3\n";
  test::WriteRaw(path, original);
  ASSERT_EQ(Open(), eng::IniOpen::Read);
  ini.WriteText("settings", "language", "fr");
  ini.WriteNumber("stats", "runCount", 3);
  ASSERT_TRUE(ini.Close());
  std::string saved = test::ReadRaw(path);
  for (const char* kept : {"; written by hand", "; a note", "futureOption=on", "[ballmode]", "ballGrav=0.3", "language=fr",
                           "runCount=3"})
    EXPECT_NE(saved.find(kept), std::string::npos) << kept << "\n" << saved;
  EXPECT_EQ(saved.find("language=de"), std::string::npos);
}

TEST_F(IniFileTest, CloseWritesOnlyWhenSomethingChanged) {
  Open();
  EXPECT_TRUE(ini.Close());
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to write";

  test::WriteRaw(path, "[settings]\nmusic=1\n");
  Open();
  ini.WriteNumber("settings", "music", 1);  // the same value again
  // Removing the file after Open makes a write visible: had Close saved anything, the file would
  // exist again. Comparing contents could not show this, since a rewrite would give the same text.
  std::filesystem::remove(path);
  EXPECT_TRUE(ini.Close());
  EXPECT_FALSE(std::filesystem::exists(path)) << "an unchanged value is no change";

  // The file is gone by now, so this starts from nothing, and writing 0 counts as a change because
  // the key is absent, even though 0 is a common default.
  Open();
  ini.WriteNumber("settings", "music", 0);
  EXPECT_TRUE(ini.Close());
  EXPECT_EQ(test::ReadRaw(path), "[settings]\nmusic=0\n");
}

TEST_F(IniFileTest, DeletingKeysAndSections) {
  test::WriteRaw(path, "[settings]\nmusic=1\nsounds=1\n[achievements]\nach_first=1\n");
  Open();
  EXPECT_TRUE(ini.KeyExists("settings", "music"));
  EXPECT_TRUE(ini.SectionExists("achievements"));
  ini.DeleteKey("settings", "music");
  // Deleting a section takes its keys with it, in memory at once and in the file after Close,
  // where no empty header stays behind.
  ini.DeleteSection("achievements");
  EXPECT_FALSE(ini.KeyExists("settings", "music"));
  EXPECT_TRUE(ini.KeyExists("settings", "sounds"));
  EXPECT_FALSE(ini.SectionExists("achievements"));
  EXPECT_FALSE(ini.KeyExists("achievements", "ach_first"));
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(test::ReadRaw(path), "[settings]\nsounds=1\n");
}

TEST_F(IniFileTest, NamesAndTextsThatWouldBreakTheFileAreMadeSafe) {
  test::LogCapture log;
  Open();
  // The s suffix keeps the NUL inside the string. The newline, the carriage return and the NUL
  // each become one space, so the two before "end" give two spaces when read back; each byte that
  // is not valid UTF-8 becomes one question mark.
  ini.WriteText("settings", "gjToken", "line one\nline two\r\0end"s);
  ini.WriteText("settings", "bytes", "ok\xff\xfe");
  // Names that contain syntax must still be found under the name they were written with: a section
  // holding ], a key holding = and a key starting with [. A NaN is dropped and so is a key of
  // blanks only. The reopen must give Read, which shows that the saved file has no line the reader
  // would skip.
  ini.WriteText("odd]section", "skin-a=b", "x");
  ini.WriteNumber("settings", "[looks like a section", 1);
  ini.WriteNumber("settings", "notANumber", std::nan(""));
  ini.WriteText("settings", "   ", "no key");
  ASSERT_TRUE(ini.Close());
  EXPECT_FALSE(log.lines.empty());

  ASSERT_EQ(Open(), eng::IniOpen::Read) << test::ReadRaw(path);
  EXPECT_EQ(ini.ReadText("settings", "gjToken", ""), "line one line two  end");
  EXPECT_EQ(ini.ReadText("settings", "bytes", ""), "ok??");
  EXPECT_EQ(ini.ReadText("odd]section", "skin-a=b", ""), "x");
  EXPECT_EQ(ini.ReadNumber("settings", "[looks like a section", 0), 1);
  EXPECT_FALSE(ini.KeyExists("settings", "notANumber"));
}

TEST_F(IniFileTest, ValuesTooLongForALineAreNotWritten) {
  test::LogCapture log;
  Open();
  ini.WriteText("settings", "huge", std::string(100000, 'a'));
  // The value is refused when written, not when saved, so the key is missing in memory too and
  // exactly one line is logged.
  EXPECT_FALSE(ini.KeyExists("settings", "huge"));
  EXPECT_EQ(log.lines.size(), 1u);
}

std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  // The sequence of mt19937 is fixed by the standard, so a seed gives the same bytes on every run.
  // The cast keeps the low eight bits of each number.
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST_F(IniFileTest, DamagedLinesAreSkippedAndEveryGoodKeyIsKept) {
  // The field skipped counts the lines dropped, and the log must hold one line for each. What
  // stands under a broken header is dropped with it: [ballmode without its bracket and ballGrav=3
  // make 2, while the blank line is not counted. Otherwise such keys would land in the section
  // before; under the empty header [ ], music=2 would replace the music=1 that is expected.
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t skipped;
  } cases[] = {
      {"invalid UTF-8", "[settings]\nlanguage=\xc3\x28\nmusic=1\n[stats]\nkills=4\n", 1},
      {"overlong UTF-8", "[settings]\nlanguage=\xc0\xaf\nmusic=1\n[stats]\nkills=4\n", 1},
      {"control byte", "[settings]\nmusic=1\nsounds=\x01\n[stats]\nkills=4\n", 1},
      {"huge line", "[settings]\nmusic=1\ngjToken=" + std::string(100000, 'a') + "\n[stats]\nkills=4\n", 1},
      {"lines without =", "[settings]\nmusic=1\nsounds\n[stats]\nkills=4\nbest fight\n", 2},
      {"value without key", "[settings]\n=1\nmusic=1\n[stats]\n = 2\nkills=4\n", 2},
      {"carriage returns only", "[settings]\rmusic=1\rnoise\r[stats]\rkills=4\r", 1},
      {"unclosed header and what is under it", "[settings]\nmusic=1\n[ballmode\nballGrav=3\n\n[stats]\nkills=4\n", 2},
      {"empty header and what is under it", "[settings]\nmusic=1\n[ ]\nmusic=2\n[stats]\nkills=4\n", 2},
      {"garbage lines", "[settings]\nmusic=1\n" + std::string("\x8f\xe2\x11\x7f\xaa") + "\n[stats]\nkills=4\n", 1},
  };
  for (const auto& c : cases) {
    test::WriteRaw(path, c.bytes);
    // The copies of the case before must go first, as each case expects its own copy to get number
    // 1.
    ClearAside();
    test::LogCapture log;
    EXPECT_EQ(Open(), eng::IniOpen::Repaired) << c.what;
    EXPECT_EQ(log.lines.size(), c.skipped) << c.what;
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 1) << c.what;
    EXPECT_EQ(ini.ReadNumber("stats", "kills", -1), 4) << c.what;
    // In these cases language and sounds stand only on damaged lines, so finding either would mean
    // that a broken line was partly used.
    EXPECT_FALSE(ini.KeyExists("settings", "language") || ini.KeyExists("settings", "sounds")) << c.what;
    EXPECT_TRUE(Aside().empty()) << c.what << ": reading alone moves nothing";

    ini.WriteNumber("settings", "musicLevel", 0.5);
    ASSERT_TRUE(ini.Close()) << c.what;
    // The copy holds the damaged file byte for byte, including the skipped lines, which the save
    // itself loses.
    const std::map<std::string, std::string> kept = {{"kelbSteam.ini.1.bad", c.bytes}};
    EXPECT_EQ(Aside(), kept) << c.what << ": the first save keeps the old file first";
    ASSERT_EQ(Open(), eng::IniOpen::Read) << c.what << "\n" << test::ReadRaw(path);
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 1) << c.what;
    EXPECT_EQ(ini.ReadNumber("stats", "kills", -1), 4) << c.what;
    EXPECT_EQ(ini.ReadNumber("settings", "musicLevel", -1), 0.5) << c.what;
    // After the reopen the file counts as sound, so this second save must add no copy. A leftover
    // damage mark would make a number 2 here.
    ini.WriteNumber("settings", "music", 0);
    ASSERT_TRUE(ini.Close());
    EXPECT_EQ(Aside(), kept) << c.what << ": a sound file is saved without a copy";
  }
}

TEST_F(IniFileTest, AFileThatIsNotTextIsMovedAsideAndReadsAsDefaults) {
  // Each key is named after the length reached so far (key0, key7, key14), so no key repeats. The
  // lines are all well formed and the loop stops just past 1048576 bytes, so the size alone makes
  // this file unacceptable.
  std::string tooManyLines;
  while (tooManyLines.size() <= (1u << 20)) tooManyLines += "key" + std::to_string(tooManyLines.size()) + "=1\n";
  const std::pair<const char*, std::string> cases[] = {
      {"binary garbage", Garbage(4096, 1)},
      {"a NUL byte", "[settings]\nmusic=1\0\nsounds=1\n"s},
      {"UTF-16", "\xff\xfe[\0s\0]\0\n\0"s},
      {"over 1 MiB", "[settings]\nmusic=1\n" + tooManyLines},
  };
  for (const auto& [what, bytes] : cases) {
    test::WriteRaw(path, bytes);
    ClearAside();
    test::LogCapture log;
    EXPECT_EQ(Open(), eng::IniOpen::SetAside) << what;
    EXPECT_EQ(log.lines.size(), 1u) << what;
    // Two of the cases do contain music=1, yet the fallback is expected: a file set aside gives
    // none of its keys, unlike a damaged one. It is also moved by Open itself, before any save,
    // which is why the path no longer exists below.
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), -1) << what;
    const std::map<std::string, std::string> kept = {{"kelbSteam.ini.1.bad", bytes}};
    EXPECT_EQ(Aside(), kept) << what;
    EXPECT_FALSE(std::filesystem::exists(path)) << what;

    ini.WriteNumber("settings", "music", 0);
    ASSERT_TRUE(ini.Close()) << what;
    EXPECT_EQ(Aside(), kept) << what << ": the old file is never overwritten";
    EXPECT_EQ(Open(), eng::IniOpen::Read) << what;
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 0) << what;
  }
}

TEST_F(IniFileTest, EveryFileSetAsideKeepsItsOwnCopyAndOnlyTheNewestStay) {
  // A link planted under the next number is passed over, never written through.
  test::WriteRaw(temp / "target.txt", "outside");
  std::filesystem::create_symlink(temp / "target.txt", temp / "kelbSteam.ini.3.bad");
  std::vector<std::string> contents;
  for (int round = 0; round < eng::kKeptAside + 3; ++round) {
    // The added NUL makes sure the bytes do not count as text; 64 random bytes might hold none.
    // The seed changes with the round, so each copy can be told from the others.
    contents.push_back(Garbage(64, 10 + round) + '\0');
    test::WriteRaw(path, contents.back());
    ASSERT_EQ(Open(), eng::IniOpen::SetAside) << round;
  }
  std::map<std::string, std::string> expected;
  // Eight copies numbered 1, 2, 4..9; the oldest three go.
  const int numbers[] = {1, 2, 4, 5, 6, 7, 8, 9};
  // With eight rounds the copies take the numbers 1, 2 and 4 to 9, as the link holds 3. Dropping
  // the oldest three leaves indexes 3 to 7, which are numbers 5 to 9. The list of numbers must
  // have an entry for each round, so it has to grow if eng::kKeptAside does.
  for (std::size_t i = 3; i < contents.size(); ++i)
    expected["kelbSteam.ini." + std::to_string(numbers[i]) + ".bad"] = contents[i];
  expected["kelbSteam.ini.3.bad"] = "outside";  // read through the link by the test only
  EXPECT_EQ(Aside(), expected);
  EXPECT_EQ(test::ReadRaw(temp / "target.txt"), "outside");
}

TEST_F(IniFileTest, AFileThatCannotBeOpenedIsLeftUntouched) {
  test::WriteRaw(temp / "outside.ini", "[settings]\nmusic=1\n");
  struct Case {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"a link to a file elsewhere", [&] { std::filesystem::create_symlink(temp / "outside.ini", path); }},
      {"a folder", [&] { std::filesystem::create_directory(path); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    // On a link this removes the link and not its target, so outside.ini lasts through all the
    // cases.
    std::filesystem::remove_all(path);
    c.plant();
    // symlink_status looks at the link itself. With status, a link replaced by a plain file would
    // look the same as before, since both would be reported as regular files.
    const auto type = std::filesystem::symlink_status(path).type();
    test::LogCapture log;
    EXPECT_EQ(Open(), eng::IniOpen::Unreadable) << c.what;
    EXPECT_EQ(log.lines.size(), 1u) << c.what;
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), -1) << c.what;
    ini.WriteNumber("settings", "music", 0);
    // The edit before this makes Close want to write. It has to report failure, because the
    // defaults in memory say nothing about what the path holds.
    EXPECT_FALSE(ini.Close()) << c.what << ": a save would replace what could not be read";
    EXPECT_EQ(std::filesystem::symlink_status(path).type(), type) << c.what;
    EXPECT_TRUE(Aside().empty()) << c.what;
  }
  EXPECT_EQ(test::ReadRaw(temp / "outside.ini"), "[settings]\nmusic=1\n");
}

// Run in a child: with no descriptor left the open fails, and a save must not follow it.
bool OpenWithNoDescriptorsLeft(const eng::SaveFolder& folder) {
  // dup returns the lowest free descriptor, so all the numbers below it are in use. If 0 to 5 are
  // open it returns 6, and a limit of 6 allows only 0 to 5, so the next open fails. Closing it
  // again matters little for the limit but leaves no extra descriptor behind.
  int lowestFree = ::dup(0);
  ::close(lowestFree);
  rlimit none{static_cast<rlim_t>(lowestFree), static_cast<rlim_t>(lowestFree)};
  if (::setrlimit(RLIMIT_NOFILE, &none) != 0) return false;
  eng::IniFile ini;
  bool unreadable = ini.Open(folder, kName) == eng::IniOpen::Unreadable;
  bool defaults = ini.ReadNumber("settings", "music", -1) == -1;
  ini.WriteNumber("settings", "music", 0);
  return unreadable && defaults && !ini.Close();
}

TEST_F(IniFileTest, TooManyOpenFilesLeavesTheFileUntouched) {
  GTEST_FLAG_SET(death_test_style, "fast");
  const std::string original = "[settings]\nmusic=1\n";
  test::WriteRaw(path, original);
  // The limit must not reach the test process, so the work runs in a child and its verdict comes
  // back as the exit code. _Exit ends the child without running exit handlers or static
  // destructors.
  EXPECT_EXIT(std::_Exit(OpenWithNoDescriptorsLeft(folder) ? 0 : 1), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(test::ReadRaw(path), original);
  EXPECT_TRUE(Aside().empty());
  ASSERT_EQ(Open(), eng::IniOpen::Read) << "the next run reads it again";
  EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 1);
}

// A key with a mark in front would lose it when saved first in the file and read again.
TEST_F(IniFileTest, AByteOrderMarkNeverBecomesPartOfAKey) {
  const std::string mark = "\xEF\xBB\xBF";
  // Marks are dropped at the start of the file, when doubled, after a damaged line, and in front
  // of a header or a key further down. They are not damage in themselves: only the third case is
  // Repaired, because its first line has no equals sign.
  const std::pair<std::string, eng::IniOpen> cases[] = {
      {mark + "music=1\n[settings]\nlanguage=de\n", eng::IniOpen::Read},
      {mark + mark + "music=1\n[settings]\nlanguage=de\n", eng::IniOpen::Read},
      {"damaged\n" + mark + "music=1\n[settings]\nlanguage=de\n", eng::IniOpen::Repaired},
      {"music=1\n  " + mark + "[settings]\n" + mark + "language=de\n", eng::IniOpen::Read},
  };
  for (const auto& [bytes, result] : cases) {
    test::WriteRaw(path, bytes);
    ASSERT_EQ(Open(), result) << bytes;
    // The empty section name reaches keys that stand before the first header.
    EXPECT_EQ(ini.ReadNumber("", "music", -1), 1) << bytes;
    EXPECT_EQ(ini.ReadText("settings", "language", ""), "de") << bytes;
    ini.WriteText("settings", "language", "fr");
    // A mark in a key passed to a write is dropped as well, so the key is found as plain kills
    // after the reopen.
    ini.WriteNumber("settings", mark + "kills", 3);
    ASSERT_TRUE(ini.Close());
    ASSERT_EQ(Open(), eng::IniOpen::Read) << test::ReadRaw(path);
    EXPECT_EQ(ini.ReadNumber("", "music", -1), 1) << bytes;
    EXPECT_EQ(ini.ReadText("settings", "language", ""), "fr") << bytes;
    EXPECT_EQ(ini.ReadNumber("settings", "kills", -1), 3) << bytes;
  }
}

TEST_F(IniFileTest, ATruncatedFileNeverGivesAValueItDidNotHold) {
  const std::pair<const char*, const char*> keys[] = {
      {"language", "en"}, {"level", "levelForest"}, {"soundLevel", "0.7"}, {"gjToken", "tok en"}};
  Open();
  ini.WriteText("settings", "language", "en");
  ini.WriteText("settings", "level", "levelForest");
  ini.WriteNumber("settings", "soundLevel", 0.7);
  ini.WriteText("settings", "gjToken", "tok en");
  ini.WriteNumber("stats", "bestFight", 37);
  ASSERT_TRUE(ini.Close());
  const std::string good = test::ReadRaw(path);

  int repaired = 0;
  // Tries every length from the empty file to one byte short of the whole. Only the last line can
  // be incomplete, so a repaired file must log exactly one line.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    const std::string truncated = good.substr(0, cut);
    test::WriteRaw(path, truncated);
    test::LogCapture log;
    eng::IniOpen result = Open();
    ASSERT_TRUE(result == eng::IniOpen::Read || result == eng::IniOpen::Repaired) << "cut at " << cut;
    if (result == eng::IniOpen::Repaired) {
      ++repaired;
      EXPECT_EQ(log.lines.size(), 1u) << "cut at " << cut;
    }
    for (auto [key, value] : keys) {
      std::string read = ini.ReadText("settings", key, "");
      // A cut value may be shorter but must be the start of the real one: "levelF" passes for
      // levelForest, and so does the empty text of a missing key. Anything else would mean that
      // two lines ran together or a key was mistaken for another.
      EXPECT_TRUE(std::string_view(value).starts_with(read)) << "cut at " << cut << ": " << key << "=" << read;
    }
    double best = ini.ReadNumber("stats", "bestFight", 0);
    // Cutting bestFight=37 by one digit gives 3; cutting before the 3, or losing the key, gives
    // the fallback 0.
    EXPECT_TRUE(best == 0 || best == 3 || best == 37) << "cut at " << cut;
  }
  EXPECT_GT(repaired, 0) << "cuts inside a section header or a key name are damage";
}

}  // namespace
