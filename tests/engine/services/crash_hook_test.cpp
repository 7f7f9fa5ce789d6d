/*
 * Crashes child processes on purpose and checks the report each leaves behind. EXPECT_EXIT runs
 * its block in a child, which installs the hook, names a routine and then throws, faults or raises
 * a signal; WriteReport writes the file, and the parent reads it back through the shared
 * reportPath. The way the child ends matters as well: an exception caught by GuardedCall ends in
 * kCrashExitCode, while a signal still kills the process after the report. Later tests add world
 * instances, several threads and the writer by itself.
 */
#include "engine/services/crash_hook.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "service_fixtures.h"
#include "support/sim.h"

namespace {

// Written the way the game's handler must be: CrashWriter only, so it also works in a signal.
void WriteReport(const eng::CrashReport& report) {
  eng::CrashWriter out(report.reportFd);
  // The order of the lines matters to the tests: the routine opens a report, so counting
  // "routine=" counts reports, and the context closes it, so a text ending there is complete.
  out.Put("routine=").Put(report.routine).Put('\n');
  out.Put("message=").Put(report.message).Put('\n');
  out.Put("long=").Put(report.longMessage).Put('\n');
  for (std::string_view line : report.stack) out.Put("at ").Put(line).Put('\n');
  out.Put(report.inSignal ? "context=signal\n" : "context=normal\n");
}

struct Report {
  std::string text;
  bool Has(const std::string& piece) const { return text.find(piece) != std::string::npos; }
  int StackLines() const {
    int count = 0;
    // The newline in the pattern limits matches to line starts, so "at " inside a message is not
    // counted. The first stack line matches too, because other lines come before it.
    for (std::size_t at = text.find("\nat "); at != std::string::npos; at = text.find("\nat ", at + 1)) ++count;
    return count;
  }
};

class CrashHookTest : public ::testing::Test {
 protected:
  // The fast style forks in place, so the child inherits this fixture with its temp folder, and
  // the parent finds the report where it expects it.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
  // Called inside the child's block, so the handlers never take hold in the test process itself.
  void Install() { eng::InstallCrashHook(WriteReport, reportPath); }
  Report Read() const { return {test::ReadRaw(reportPath)}; }

  test::TempFolder temp;
  // Built from temp, so it has to be declared after it.
  std::filesystem::path reportPath = temp / "crash.log";
};

TEST_F(CrashHookTest, AnExceptionEscapingAHandlerIsReported) {
  EXPECT_EXIT(
      {
        Install();
        eng::GuardedCall("Wolf.OnFrame", [] { throw std::runtime_error("wolf lost its way"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Wolf.OnFrame\n")) << report.text;
  EXPECT_TRUE(report.Has("message=wolf lost its way\n")) << report.text;
  // The report carries the exception's type besides its what() text.
  EXPECT_TRUE(report.Has("std::runtime_error")) << report.text;
  EXPECT_TRUE(report.Has("context=normal")) << report.text;
  EXPECT_GT(report.StackLines(), 0) << report.text;
}

TEST_F(CrashHookTest, AnExceptionOfNoStandardTypeIsReported) {
  EXPECT_EXIT(
      {
        Install();
        eng::GuardedCall("Pig.OnCreate", [] { throw 42; });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Pig.OnCreate\n")) << report.text;
  // An int has no what(), so a fixed text takes the message's place and the type name tells what
  // was thrown.
  EXPECT_TRUE(report.Has("message=unknown exception\n")) << report.text;
  EXPECT_TRUE(report.Has("int")) << report.text;
}

TEST_F(CrashHookTest, AnInvalidMemoryAccessIsReportedFromTheSignal) {
  // Ending by SIGSEGV rather than by an exit code shows that the hook passes the signal on once
  // the report is written.
  EXPECT_EXIT(
      {
        Install();
        eng::GuardedCall("Pig.OnDraw", [] {
          // Not null, so the undefined-behaviour checks let it through to the hardware.
          *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1;
        });
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Pig.OnDraw\n")) << report.text;
  EXPECT_TRUE(report.Has("message=SIGSEGV")) << report.text;
  // Address 16 in hexadecimal, padded to sixteen digits.
  EXPECT_TRUE(report.Has("address 0x0000000000000010")) << report.text;
  EXPECT_TRUE(report.Has("context=signal")) << report.text;
  EXPECT_GT(report.StackLines(), 0) << report.text;
}

// Volatile, so the compiler must read it each time and cannot treat the recursion as endless.
volatile bool g_keepRecursing = true;

int Recurse(int depth) {
  // Makes each frame use at least 512 bytes of stack. Reading pad after the inner call returns
  // also keeps the recursion from being turned into a loop.
  volatile char pad[512] = {};
  if (!g_keepRecursing) return pad[0];
  return Recurse(depth + 1) + pad[depth % 512];
}

TEST_F(CrashHookTest, AStackOverflowStillReports) {
  // A handler cannot run on the stack that has just been used up, so a report here proves that it
  // was given another one.
  EXPECT_EXIT(
      {
        Install();
        eng::GuardedCall("Deep.OnFrame", [] { Recurse(0); });
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Deep.OnFrame\n")) << report.text;
  EXPECT_TRUE(report.Has("message=SIGSEGV")) << report.text;
}

TEST_F(CrashHookTest, EachFatalSignalReachesTheHandlerOnce) {
  const std::pair<int, const char*> cases[] = {
      {SIGABRT, "SIGABRT"}, {SIGFPE, "SIGFPE"}, {SIGBUS, "SIGBUS"}, {SIGILL, "SIGILL"}, {SIGSEGV, "SIGSEGV"}};
  // Each signal gets a child of its own, but they share one report path, so each report must also
  // replace the one before it.
  for (auto [signal, name] : cases) {
    EXPECT_EXIT(
        {
          Install();
          ::raise(signal);
        },
        ::testing::KilledBySignal(signal), "")
        << name;
    Report report = Read();
    EXPECT_TRUE(report.Has(std::string("message=") + name)) << report.text;
    // raise is called outside any GuardedCall or RoutineScope, which leaves the hook without a
    // name to give.
    EXPECT_TRUE(report.Has("routine=(no routine)\n")) << report.text;
    // The first and last place of the text are the same just when it occurs once.
    EXPECT_EQ(report.text.find("routine="), report.text.rfind("routine=")) << "one report: " << report.text;
  }
}

TEST_F(CrashHookTest, TerminateIsReported) {
  // RoutineScope names the routine without catching anything, so terminate is reached with the
  // name still set.
  EXPECT_EXIT(
      {
        Install();
        eng::RoutineScope scope("Config.OnTimer");
        std::terminate();
      },
      ::testing::KilledBySignal(SIGABRT), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Config.OnTimer\n")) << report.text;
  EXPECT_TRUE(report.Has("terminate")) << report.text;
  // The report comes from the terminate step, before abort raises SIGABRT, and so counts as
  // written outside a signal.
  EXPECT_TRUE(report.Has("context=normal")) << report.text;
  EXPECT_EQ(report.text.find("routine="), report.text.rfind("routine=")) << "the abort that follows adds no second report";
}

TEST_F(CrashHookTest, TheReportReplacesAnOlderOne) {
  // Far longer than the new report, so that leftovers would remain at its end if the file were
  // merely overwritten from the start.
  test::WriteRaw(reportPath, std::string(10000, 'x'));
  EXPECT_EXIT(
      {
        Install();
        eng::GuardedCall("Wolf.OnFrame", [] { throw std::logic_error("again"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  Report report = Read();
  EXPECT_TRUE(report.text.starts_with("routine=Wolf.OnFrame\n")) << report.text;
  EXPECT_FALSE(report.Has("xxxx")) << report.text;
}

TEST_F(CrashHookTest, WithoutAHandlerTheReportGoesToTheDebugOutput) {
  // With no handler and no path there is no file to read. The last argument is matched against the
  // child's stderr instead.
  EXPECT_EXIT(
      {
        eng::InstallCrashHook(nullptr, {});
        eng::GuardedCall("Wolf.OnDestroy", [] { throw std::runtime_error("no handler"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "Wolf.OnDestroy: no handler");
}

// One kind fails while updating and the other while drawing; a single Step reaches both handlers,
// so one step per child is enough.
struct Stumbler : eng::Instance {
  void OnFrame() override { throw std::runtime_error("tripped over a stump"); }
};
struct Smudger : eng::Instance {
  void OnDraw() override { *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1; }
};

TEST_F(CrashHookTest, AWorldHandlerThatFailsIsNamedInTheReport) {
  const std::string saves = temp.path().string();
  EXPECT_EXIT(
      {
        Install();
        sim::Sim s(1, saves);
        s.world().Create<Stumbler>(0, 0);
        s.Step();
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "");
  Report thrown = Read();
  // Matched without "routine=", since the type sits in an unnamed namespace and its demangled name
  // has a prefix before Stumbler.
  EXPECT_TRUE(thrown.Has("Stumbler.OnFrame\n")) << thrown.text;
  EXPECT_TRUE(thrown.Has("message=tripped over a stump\n")) << thrown.text;

  EXPECT_EXIT(
      {
        Install();
        sim::Sim s(1, saves);
        s.world().Create<Smudger>(0, 0);
        s.Step();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  Report signalled = Read();
  EXPECT_TRUE(signalled.Has("routine=" + eng::DemangledName(typeid(Smudger)) + ".OnDraw\n")) << signalled.text;
  EXPECT_TRUE(signalled.Has("context=signal")) << signalled.text;
}

}  // namespace

namespace cave {
// These kinds live outside the unnamed namespace and differ in nesting: one inside a namespace,
// one inside a class within it, and Mole at the top level. The name given from a signal has to
// come out right for each form.
struct Bat : eng::Instance {
  void OnFrame() override { *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1; }
  struct Wing : eng::Instance {
    void OnDraw() override { *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1; }
  };
};
}  // namespace cave
struct Mole : eng::Instance {
  void OnFrame() override { *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1; }
};

namespace {

// The signal names the kind as an exception would, without the allocating demangler.
TEST_F(CrashHookTest, ASignalNamesTheKindWhoseHandlerRan) {
  const std::string saves = temp.path().string();
  struct Case {
    std::string routine;
    // A plain function pointer, because the kind is a template argument of Create and cannot be
    // kept as data; lambdas without captures convert to it.
    void (*create)(eng::World&);
  } cases[] = {
      {eng::DemangledName(typeid(Mole)) + ".OnFrame", [](eng::World& w) { w.Create<Mole>(0, 0); }},
      {eng::DemangledName(typeid(cave::Bat)) + ".OnFrame", [](eng::World& w) { w.Create<cave::Bat>(0, 0); }},
      {eng::DemangledName(typeid(cave::Bat::Wing)) + ".OnDraw", [](eng::World& w) { w.Create<cave::Bat::Wing>(0, 0); }},
  };
  // Pins one expected name to a literal, so the test does not rest on DemangledName alone.
  ASSERT_EQ(cases[2].routine, "cave::Bat::Wing.OnDraw");
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          Install();
          sim::Sim s(1, saves);
          s.world().Create<eng::Instance>(0, 0);  // a handler of another kind ran before
          c.create(s.world());
          s.Step();
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    Report report = Read();
    // Compares the whole first line, so a prefix or a leftover from the plain Instance created
    // first would fail.
    EXPECT_TRUE(report.text.starts_with("routine=" + c.routine + "\n")) << report.text;
  }
}

TEST_F(CrashHookTest, AnotherThreadWithItsOwnStackStillReportsItsOverflow) {
  EXPECT_EXIT(
      {
        Install();
        std::thread worker([] {
          // An alternate signal stack belongs to one thread, so the worker sets up its own. It is
          // declared before the guarded call in order to outlive it.
          eng::CrashStackScope stack;
          eng::GuardedCall("Worker.OnFrame", [] { Recurse(0); });
        });
        worker.join();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  Report report = Read();
  EXPECT_TRUE(report.Has("routine=Worker.OnFrame\n")) << report.text;
  EXPECT_TRUE(report.Has("message=SIGSEGV")) << report.text;
}

// Work deferred onto the main thread holds a scope too; the main thread keeps its own stack.
TEST_F(CrashHookTest, AStackScopeGivesTheThreadItsEarlierStackBack) {
  // The scope has already ended when the overflow comes. Had its end left the thread with no
  // alternate stack, the handler could not run and there would be no report.
  EXPECT_EXIT(
      {
        Install();
        { eng::CrashStackScope deferredWork; }
        eng::GuardedCall("Deep.OnFrame", [] { Recurse(0); });
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_TRUE(Read().Has("routine=Deep.OnFrame\n")) << Read().text;
}

// Four threads fault at once; each names its own routine.
void CrashTogether() {
  static const std::string names[] = {"T0.OnFrame", "T1.OnFrame", "T2.OnFrame", "T3.OnFrame"};
  // Holds the threads back until all four exist; they spin on it instead of sleeping so that their
  // faults fall as close together as possible.
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (const std::string& name : names) {
    threads.emplace_back([&go, &name] {
      eng::CrashStackScope stack;
      eng::GuardedCall(name, [&go] {
        while (!go) {
        }
        *reinterpret_cast<volatile int*>(std::uintptr_t{16}) = 1;
      });
    });
  }
  go = true;
  // Keeps the main thread waiting here while a fault ends the process.
  for (std::thread& thread : threads) thread.join();
}

TEST_F(CrashHookTest, ThreadsCrashingTogetherGiveOneWholeReport) {
  EXPECT_EXIT(
      {
        Install();
        CrashTogether();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  Report report = Read();
  EXPECT_EQ(report.text.find("routine="), report.text.rfind("routine=")) << report.text;
  // A second thread's fault must not end the process while the first is still writing, which would
  // cut the report short before this line.
  EXPECT_TRUE(report.text.ends_with("context=signal\n")) << report.text;
  EXPECT_GT(report.StackLines(), 0) << report.text;
}

TEST_F(CrashHookTest, TheReportNeverGoesThroughALinkAtItsName) {
  test::WriteRaw(temp / "elsewhere.txt", "keep me");
  // The link stands at the report's name before the hook is installed. The report must end up as a
  // regular file there, with the link's target left as it was.
  std::filesystem::create_symlink(temp / "elsewhere.txt", reportPath);
  EXPECT_EXIT(
      {
        Install();
        ::raise(SIGFPE);
      },
      ::testing::KilledBySignal(SIGFPE), "");
  EXPECT_EQ(test::ReadRaw(temp / "elsewhere.txt"), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(reportPath));
  EXPECT_TRUE(Read().Has("message=SIGFPE")) << Read().text;
}

TEST(CrashWriter, WritesTextsLongerThanItsBuffer) {
  test::TempFolder temp;
  const auto path = temp / "out.txt";
  std::string expected;
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    {
      // The inner block ends the writer before fclose, so text it still holds can reach the
      // descriptor while that is open.
      eng::CrashWriter out(fileno(file));
      // The pieces add up to 1987 bytes, and their changing lengths shift the places where a full
      // buffer has to split them.
      for (int i = 0; i < 300; ++i) {
        std::string piece = std::to_string(i) + std::string(static_cast<std::size_t>(i % 7), '-');
        out.Put(piece).Put('\n');
        expected += piece + '\n';
      }
    }
    std::fclose(file);
  }
  EXPECT_EQ(test::ReadRaw(path), expected);
}

}  // namespace
