/*
 * Checks what the game leaves behind when it crashes or logs: the crash report and its file, the
 * message box, the cleaned stack text, the log lines with their callers, and small text files. The
 * crash tests let a child process die and then read crash.log from the save folder in the parent.
 * The other tests run in one process and compare returned strings or the lines captured by the
 * simulated game. Screenshot naming is checked through the same save folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/debug/crash_handler.h"
#include "core/debug/debug_log.h"
#include "core/debug/debug_strip.h"
#include "core/helpers/file_text.h"
#include "core/startup/game_control.h"
#include "support/game_sim.h"

namespace {

// A missing file gives an empty string, not an error.
std::string ReadCrashLog(const sim::GameSim& game) {
  std::ifstream in(game.saveFolder() + "/crash.log");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CrashLog : public ::testing::Test {
 protected:
  // The "fast" style forks without starting the test program anew, so the child inherits the game
  // object built before the crash. Parent and child thus share one save folder, and the parent can
  // read the child's log.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

// Booting happens inside the child, so the parent's own game never starts. The tab and the "\r\n"
// pair in the message each shrink to one space, which keeps the report on one line.
TEST_F(CrashLog, AnErrorInAHandlerWritesTheTaggedReportOnOneLine) {
  sim::GameSim game;
  EXPECT_EXIT(
      {
        game.Boot();
        eng::GuardedCall("Wolf.OnFrame", [] { throw std::runtime_error("lost\tits\r\nway"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  const std::string log = ReadCrashLog(game);
  EXPECT_EQ(log.substr(0, log.find('\n')), "(1.1.50) Wolf.OnFrame: lost its way");
  EXPECT_EQ(log.substr(log.size() - 2), "\n\n");
}

TEST_F(CrashLog, AFatalSignalIsReportedAndTheSecondCrashReplacesTheFirst) {
  sim::GameSim game;
  EXPECT_EXIT(
      {
        game.Boot();
        eng::GuardedCall("First.OnFrame", [] { throw std::runtime_error("first"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  // The pattern is matched against what the dying child prints to stderr, so this also proves that
  // the message is printed when a signal ends the game.
  EXPECT_DEATH(
      {
        game.Boot();
        eng::RoutineScope scope("Second.OnDraw");
        ::raise(SIGSEGV);
      },
      "Build: 1.1.54");
  const std::string log = ReadCrashLog(game);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(log.rfind("(1.1.50) Second.OnDraw: SIGSEGV", 0), 0u) << log;
  EXPECT_EQ(log.find("first"), std::string::npos);
}

// The long text appears in the message but not in the log, and both clean the line breaks, tabs
// and double spaces. The log's tag and the message's build line carry different numbers, so one
// cannot be derived from the other.
TEST(CrashReport, MessageHasEveryPieceInOrder) {
  const std::string_view stack[] = {"a\tb", "c"};
  eng::CrashReport report{"Pig.OnFrame", "bad\nthing", "long  text", stack, -1, false};
  const std::string tildes(20, '~');
  EXPECT_EQ(CrashMessageText(report), tildes + "\nOH, WHAT A CRASH!\nBuild: 1.1.54\n" + tildes +
                                           "\n\nPig.OnFrame: bad thing\n\nlong text\n\na b\nc\n\n\n\n" + tildes +
                                           "\nSend it in: " + CrashReportAddress() + "\n");
  EXPECT_EQ(CrashLogText(report), "(1.1.50) Pig.OnFrame: bad thing\na b\nc\n\n\n");
}

TEST(CrashReport, MessageBoxOnlyOutsideMobileReleases) {
  // The number serves twice: as the count of boxes expected and, further down, as a yes or no for
  // the signal case.
  for (auto [release, boxes] : {std::pair{"plom", 0u}, std::pair{"mobile", 0u}, std::pair{"steam", 1u}}) {
    sim::GameSim game;
    game.Boot(sim::Edition(release));
    eng::CrashReport report{"R", "m", "l", {}, -1, false};
    CrashHandlerRun(report);
    EXPECT_EQ(game.backend().headlessSystem().Messages().size(), boxes) << release;
    EXPECT_TRUE(game.Logged("OH, WHAT A CRASH!"));

    // In a signal the same message goes to the crash watcher, which shows it.
    int watcher[2];
    ASSERT_EQ(::pipe(watcher), 0);
    report.inSignal = true;
    report.messageFd = watcher[1];
    CrashHandlerRun(report);
    ::close(watcher[1]);
    std::string handed;
    char chunk[512];
    // Reading ends only when every write end is closed, so the close above has to come before this
    // loop or it would wait forever. The handler writes before anyone reads, which works as long
    // as the message fits the pipe's buffer.
    for (ssize_t n; (n = ::read(watcher[0], chunk, sizeof chunk)) > 0;) handed.append(chunk, static_cast<std::size_t>(n));
    ::close(watcher[0]);
    EXPECT_EQ(handed, boxes ? CrashMessageText(report) : "") << release;
    if (boxes) {
      EXPECT_EQ(game.backend().headlessSystem().Messages().back().second, handed) << "the box of an exception";
    }
  }
}

struct StripCase {
  std::string in, out;
};

// Runs of spaces shrink only so far: 8 become 1, but 9 and 16 become 2. That matches three rounds
// of turning each pair into one, 8-4-2-1 against 9-5-3-2 and 16-8-4-2.
TEST(DebugStrip, CleansPrefixesWhitespaceAndRunsOfSpaces) {
  const StripCase cases[] = {
      {"eng::World::Step()", "World::Step()"},
      {"eng::Instance::OnFrame", "OnFrame"},
      {"a\tb\rc\nd", "a b c d"},
      {"x" + std::string(8, ' ') + "y", "x y"},
      {"x" + std::string(9, ' ') + "y", "x  y"},
      {"x" + std::string(16, ' ') + "y", "x  y"},
      {"x \t\n y", "x y"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(string_debug_strip(c.in), c.out) << c.in;
  const std::string_view lines[] = {"eng::a", "b\tc"};
  EXPECT_EQ(string_stacktrace(lines), "a\nb c\n");
}

TEST(DebugLog, TheCallChainNamesTheCallersBetweenOutermostFirst) {
  sim::GameSim game;
  // The scopes need names: an unnamed one would end at once and drop out of the chain.
  LogScope outer("TranslationsSync");
  LogScope middle("TranslationParse");
  LogScope inner("TranslationWriteFile");
  EXPECT_EQ(LogLine("done"), "done");
  // The number of callers named is the depth less 2: 3 names one, 4 names two. Depth 10 still
  // gives two, as only three scopes are open and the outermost is left out.
  EXPECT_EQ(LogLine("done", true), "TranslationWriteFile -> done") << "depth 3: one caller between";
  EXPECT_EQ(LogLine("done", true, nullptr, 4), "TranslationParse -> TranslationWriteFile -> done");
  EXPECT_EQ(LogLine("done", true, nullptr, 10), "TranslationParse -> TranslationWriteFile -> done")
      << "the last entry is always left out";
  EXPECT_EQ(LogLine("done", true, nullptr, 1), "done");
}

TEST(DebugLog, TheObjectNameStandsInFront) {
  sim::GameSim game;
  game.Boot();
  LogScope outer("A");
  LogScope inner("B");
  EXPECT_EQ(LogLine("hi", true, game.First<GameControl>()), "GameControl: B -> hi");
  // Numbers with a fraction are logged with two decimals, whole ones with none.
  Log(2.5);
  Log(3.0);
  EXPECT_TRUE(game.Logged("2.50"));
  EXPECT_EQ(game.logLines().back(), "3");
}

TEST(DebugLog, MapPrintWritesEachEntryAndReturnsThemJoined) {
  sim::GameSim game;
  EXPECT_EQ(MapPrint(std::map<std::string, double>{}), "");
  const std::size_t before = game.logLines().size();
  // The entries come out in key order, not in the order written here, and each one ends with '#',
  // the last included.
  EXPECT_EQ(MapPrint(std::map<std::string, double>{{"b", 2}, {"a", 1.5}}), "a : 1.50#b : 2#");
  ASSERT_EQ(game.logLines().size(), before + 2);
  EXPECT_EQ(game.logLines()[before], "a : 1.50");
}

TEST(FileText, WriteThenReadAndFailuresAreReported) {
  sim::GameSim game;
  EXPECT_TRUE(FileWrite("notes.txt", "one\ntwo"));
  EXPECT_EQ(FileRead("notes.txt"), "one\ntwo");
  EXPECT_FALSE(FileRead("missing.txt").has_value()) << "missing is not the same as empty";
  EXPECT_TRUE(FileWrite("empty.txt", ""));
  EXPECT_EQ(FileRead("empty.txt"), "");
  // Three names that cannot be written: an empty one, one that leads out of the save folder, and
  // one that treats an existing file as a folder.
  EXPECT_FALSE(FileWrite("", "x"));
  EXPECT_FALSE(FileWrite("../outside.txt", "x"));
  EXPECT_FALSE(FileWrite("notes.txt/inner", "x"));
  EXPECT_EQ(FileRead("notes.txt"), "one\ntwo") << "a failed write leaves the old file";
}

TEST(Screenshot, NeverReplacesATakenName) {
  sim::GameSim game;
  eng::FakeSteam& steam = game.UseFakeSteam();
  steam.SetReady(true, true);
  game.Boot(sim::Edition("steam"));
  game.Step(31);
  // Takes the first two names, so the search for a free one has to go on to 3.
  ASSERT_TRUE(FileWrite("kelbrant_1.png", "old"));
  ASSERT_TRUE(FileWrite("kelbrant_2.png", "older"));
  steam.RequestScreenshot();
  game.Step();
  EXPECT_EQ(FileRead("kelbrant_1.png"), "old");
  EXPECT_EQ(FileRead("kelbrant_2.png"), "older");
  // The headless screen cannot be saved, so the number is not used up and Steam gets nothing.
  const auto& asked = game.backend().display().ScreenshotRequests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(std::filesystem::path(asked[0]).filename(), "kelbrant_3.png");
  EXPECT_EQ(global.shotcounter, 3);
  EXPECT_TRUE(steam.screenshots().empty());
}

}  // namespace
