#include "engine/services/crash_hook.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <stdexcept>

#include "service_fixtures.h"
#include "support/sim.h"

namespace {

// Written the way the game's handler must be: CrashWriter only, so it also works in a signal.
void WriteReport(const eng::CrashReport& report) {
  eng::CrashWriter out(report.reportFd);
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
    for (std::size_t at = text.find("\nat "); at != std::string::npos; at = text.find("\nat ", at + 1)) ++count;
    return count;
  }
};

class CrashHookTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
  void Install() { eng::InstallCrashHook(WriteReport, reportPath); }
  Report Read() const { return {test::ReadRaw(reportPath)}; }

  test::TempFolder temp;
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
  EXPECT_TRUE(report.Has("message=unknown exception\n")) << report.text;
  EXPECT_TRUE(report.Has("int")) << report.text;
}

TEST_F(CrashHookTest, AnInvalidMemoryAccessIsReportedFromTheSignal) {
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
  EXPECT_TRUE(report.Has("address 0x0000000000000010")) << report.text;
  EXPECT_TRUE(report.Has("context=signal")) << report.text;
  EXPECT_GT(report.StackLines(), 0) << report.text;
}

volatile bool g_keepRecursing = true;

int Recurse(int depth) {
  volatile char pad[512] = {};
  if (!g_keepRecursing) return pad[0];
  return Recurse(depth + 1) + pad[depth % 512];
}

TEST_F(CrashHookTest, AStackOverflowStillReports) {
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
    EXPECT_TRUE(report.Has("routine=(no routine)\n")) << report.text;
    EXPECT_EQ(report.text.find("routine="), report.text.rfind("routine=")) << "one report: " << report.text;
  }
}

TEST_F(CrashHookTest, TerminateIsReported) {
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
  EXPECT_TRUE(report.Has("context=normal")) << report.text;
  EXPECT_EQ(report.text.find("routine="), report.text.rfind("routine=")) << "the abort that follows adds no second report";
}

TEST_F(CrashHookTest, TheReportReplacesAnOlderOne) {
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
  EXPECT_EXIT(
      {
        eng::InstallCrashHook(nullptr, {});
        eng::GuardedCall("Wolf.OnDestroy", [] { throw std::runtime_error("no handler"); });
      },
      ::testing::ExitedWithCode(eng::kCrashExitCode), "Wolf.OnDestroy: no handler");
}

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
  EXPECT_TRUE(signalled.Has("routine=OnDraw\n")) << signalled.text;
  EXPECT_TRUE(signalled.Has("context=signal")) << signalled.text;
}

TEST(CrashWriter, WritesTextsLongerThanItsBuffer) {
  test::TempFolder temp;
  const auto path = temp / "out.txt";
  std::string expected;
  {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    {
      eng::CrashWriter out(fileno(file));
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
