#include "engine/services/ini_file.h"

#include <gtest/gtest.h>

#include <random>

#include "service_fixtures.h"

using namespace std::string_literals;

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  test::TempFolder temp;
  std::filesystem::path path = temp / "kelbSteam.ini";
  std::filesystem::path aside = temp / "kelbSteam.ini.bad";
  eng::IniFile ini;
};

TEST_F(IniFileTest, NumbersAndTextsSurviveASaveAndReopen) {
  const std::pair<const char*, double> numbers[] = {
      {"bestFight", 37}, {"soundLevel", 0.7}, {"musicLevel", 0.4}, {"negative", -12.25}, {"tiny", 1e-9}, {"zero", 0}};
  const std::pair<const char*, std::string> texts[] = {
      {"language", "ru"},          {"gjToken", "a=b;c#d"},       {"padded", "  two spaces  "},
      {"quoted", "\"in quotes\""}, {"oneQuote", "\""},           {"empty", ""},
      {"unicode", "Привет, 世界"}, {"brackets", "[not a section]"}, {"tab", "a\tb"},
  };
  ASSERT_EQ(ini.Open(path), eng::IniOpen::Missing);
  for (auto [key, value] : numbers) ini.WriteNumber("stats", key, value);
  for (const auto& [key, value] : texts) ini.WriteText("settings", key, value);
  ASSERT_TRUE(ini.Close());

  ASSERT_EQ(ini.Open(path), eng::IniOpen::Read);
  for (auto [key, value] : numbers) EXPECT_EQ(ini.ReadNumber("stats", key, -1), value) << key;
  for (const auto& [key, value] : texts) EXPECT_EQ(ini.ReadText("settings", key, "<default>"), value) << key;
}

TEST_F(IniFileTest, NumbersAreWrittenWithoutNeedlessDecimals) {
  ini.Open(path);
  ini.WriteNumber("stats", "bestFight", 37);
  ini.WriteNumber("settings", "soundLevel", 0.7);
  ini.WriteNumber("stats", "totalKills", 123456789);
  ini.Close();
  EXPECT_EQ(test::ReadRaw(path), "[stats]\nbestFight=37\ntotalKills=123456789\n\n\n[settings]\nsoundLevel=0.7\n");
}

TEST_F(IniFileTest, ReadingGivesTheDefaultWhenMissingOrNotANumber) {
  test::WriteRaw(path,
                 "[settings]\nwhole=37.0\nold=\"37.000000\"\nword=yxab\nspaced = 2.5 \nblank=\n"
                 "[stats]\nbestFight=12\n");
  ASSERT_EQ(ini.Open(path), eng::IniOpen::Read);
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
  ASSERT_EQ(ini.Open(path), eng::IniOpen::Read);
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
  ini.Open(path);
  EXPECT_TRUE(ini.Close());
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to write";

  test::WriteRaw(path, "[settings]\nmusic=1\n");
  ini.Open(path);
  ini.WriteNumber("settings", "music", 1);  // the same value again
  std::filesystem::remove(path);
  EXPECT_TRUE(ini.Close());
  EXPECT_FALSE(std::filesystem::exists(path)) << "an unchanged value is no change";

  ini.Open(path);
  ini.WriteNumber("settings", "music", 0);
  EXPECT_TRUE(ini.Close());
  EXPECT_EQ(test::ReadRaw(path), "[settings]\nmusic=0\n");
}

TEST_F(IniFileTest, DeletingKeysAndSections) {
  test::WriteRaw(path, "[settings]\nmusic=1\nsounds=1\n[achievements]\nach_first=1\n");
  ini.Open(path);
  EXPECT_TRUE(ini.KeyExists("settings", "music"));
  EXPECT_TRUE(ini.SectionExists("achievements"));
  ini.DeleteKey("settings", "music");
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
  ini.Open(path);
  ini.WriteText("settings", "gjToken", "line one\nline two\r\0end"s);
  ini.WriteText("settings", "bytes", "ok\xff\xfe");
  ini.WriteText("odd]section", "skin-a=b", "x");
  ini.WriteNumber("settings", "[looks like a section", 1);
  ini.WriteNumber("settings", "notANumber", std::nan(""));
  ini.WriteText("settings", "   ", "no key");
  ASSERT_TRUE(ini.Close());
  EXPECT_FALSE(log.lines.empty());

  ASSERT_EQ(ini.Open(path), eng::IniOpen::Read) << test::ReadRaw(path);
  EXPECT_EQ(ini.ReadText("settings", "gjToken", ""), "line one line two  end");
  EXPECT_EQ(ini.ReadText("settings", "bytes", ""), "ok??");
  EXPECT_EQ(ini.ReadText("odd]section", "skin-a=b", ""), "x");
  EXPECT_EQ(ini.ReadNumber("settings", "[looks like a section", 0), 1);
  EXPECT_FALSE(ini.KeyExists("settings", "notANumber"));
}

TEST_F(IniFileTest, ValuesTooLongForALineAreNotWritten) {
  test::LogCapture log;
  ini.Open(path);
  ini.WriteText("settings", "huge", std::string(100000, 'a'));
  EXPECT_FALSE(ini.KeyExists("settings", "huge"));
  EXPECT_EQ(log.lines.size(), 1u);
}

std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

TEST_F(IniFileTest, DamagedFilesReadAsDefaultsAndAreKeptAside) {
  std::string tooManyLines;
  while (tooManyLines.size() <= (1u << 20)) tooManyLines += "key" + std::to_string(tooManyLines.size()) + "=1\n";
  const std::pair<const char*, std::string> cases[] = {
      {"binary garbage", Garbage(4096, 1)},
      {"short garbage", Garbage(7, 2)},
      {"invalid UTF-8", "[settings]\nlanguage=\xc3\x28\nmusic=1\n"},
      {"overlong UTF-8", "[settings]\nlanguage=\xc0\xaf\nmusic=1\n"},
      {"NUL byte", "[settings]\nmusic=1\0\nsounds=1\n"s},
      {"control byte", "[settings]\nmusic=\x01\n"},
      {"huge line", "[settings]\nmusic=1\ngjToken=" + std::string(100000, 'a') + "\n"},
      {"over 1 MiB", "[settings]\nmusic=1\n" + tooManyLines},
      {"unclosed header", "[settings]\nmusic=1\n[sta"},
      {"line without =", "[settings]\nmusic=1\nsounds\n"},
      {"value without key", "[settings]\n=1\n"},
  };
  for (const auto& [what, bytes] : cases) {
    test::WriteRaw(path, bytes);
    std::filesystem::remove(aside);
    test::LogCapture log;
    EXPECT_EQ(ini.Open(path), eng::IniOpen::SetAside) << what;
    EXPECT_EQ(log.lines.size(), 1u) << what;
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), -1) << what;
    EXPECT_EQ(test::ReadRaw(aside), bytes) << what;
    EXPECT_FALSE(std::filesystem::exists(path)) << what;

    ini.WriteNumber("settings", "music", 0);
    ASSERT_TRUE(ini.Close()) << what;
    EXPECT_EQ(test::ReadRaw(aside), bytes) << what << ": the old file is never overwritten";
    EXPECT_EQ(ini.Open(path), eng::IniOpen::Read) << what;
    EXPECT_EQ(ini.ReadNumber("settings", "music", -1), 0) << what;
  }
}

TEST_F(IniFileTest, AFolderWhereTheFileShouldBeIsSetAside) {
  std::filesystem::create_directory(path);
  test::LogCapture log;
  EXPECT_EQ(ini.Open(path), eng::IniOpen::SetAside);
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_directory(aside));
}

TEST_F(IniFileTest, ATruncatedFileNeverGivesAValueItDidNotHold) {
  const std::pair<const char*, const char*> keys[] = {
      {"language", "en"}, {"level", "levelForest"}, {"soundLevel", "0.7"}, {"gjToken", "tok en"}};
  ini.Open(path);
  ini.WriteText("settings", "language", "en");
  ini.WriteText("settings", "level", "levelForest");
  ini.WriteNumber("settings", "soundLevel", 0.7);
  ini.WriteText("settings", "gjToken", "tok en");
  ini.WriteNumber("stats", "bestFight", 37);
  ASSERT_TRUE(ini.Close());
  const std::string good = test::ReadRaw(path);

  int setAside = 0;
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    const std::string truncated = good.substr(0, cut);
    test::WriteRaw(path, truncated);
    std::filesystem::remove(aside);
    test::LogCapture log;
    eng::IniOpen result = ini.Open(path);
    if (result == eng::IniOpen::SetAside) {
      ++setAside;
      EXPECT_EQ(test::ReadRaw(aside), truncated);
      EXPECT_EQ(log.lines.size(), 1u);
    }
    for (auto [key, value] : keys) {
      std::string read = ini.ReadText("settings", key, "");
      EXPECT_TRUE(std::string_view(value).starts_with(read)) << "cut at " << cut << ": " << key << "=" << read;
    }
    double best = ini.ReadNumber("stats", "bestFight", 0);
    EXPECT_TRUE(best == 0 || best == 3 || best == 37) << "cut at " << cut;
  }
  EXPECT_GT(setAside, 0) << "cuts inside a section header or a key name are damage";
}

}  // namespace
