// A save killed at any moment leaves either the old file or a complete new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/services/ini_file.h"
#include "service_fixtures.h"

namespace {

constexpr int kKeys = 300;

// Every key gets the same number and the marker a letter derived from it (version 27 gives 27 % 26
// = 1, so b), which lets a reader notice a file mixed from two saves.
void SaveVersion(const eng::SaveFolder& folder, int version) {
  eng::IniFile ini;
  ini.Open(folder, "stats.ini");
  for (int i = 0; i < kKeys; ++i) ini.WriteNumber("data", "k" + std::to_string(i), version);
  ini.WriteText("data", "marker", std::string(4000, static_cast<char>('a' + version % 26)));
  ini.Close();
}

TEST(IniInterruptedSave, KillingTheWriterNeverLeavesABrokenFile) {
  test::TempFolder temp;
  const eng::SaveFolder folder(temp.path());
  // Version 0 exists before the first child starts, so even a child killed at once leaves a file
  // to read.
  SaveVersion(folder, 0);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pause(0, 40000);
  int lastVersion = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot run the checks below; only the kill ends
      // it.
      for (int version = lastVersion + 1;; ++version) SaveVersion(folder, version);
    }
    ::usleep(static_cast<useconds_t>(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    test::LogCapture log;
    eng::IniFile ini;
    ASSERT_EQ(ini.Open(folder, "stats.ini"), eng::IniOpen::Read) << "round " << round;
    int version = static_cast<int>(ini.ReadNumber("data", "k0", -1));
    // An equal version means that the child died before finishing a save, a higher one that at
    // least one was completed. A lower one would mean that a finished save was lost.
    ASSERT_GE(version, lastVersion) << "round " << round;
    for (int i = 0; i < kKeys; ++i)
      ASSERT_EQ(ini.ReadNumber("data", "k" + std::to_string(i), -1), version) << "round " << round << " key " << i;
    EXPECT_EQ(ini.ReadText("data", "marker", ""), std::string(4000, static_cast<char>('a' + version % 26)));
    EXPECT_TRUE(log.lines.empty());
    lastVersion = version;
  }
}

}  // namespace
