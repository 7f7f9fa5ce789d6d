/*
 * Checks how a manifest turns into a table indexed by sound number. Numbers left out below the
 * highest one are filled with silent stubs, so the table has no holes; Find turns a name into a
 * number and Get returns null outside the table. The tests use the game's own manifest, short
 * texts and a folder built on the spot.
 */
#include "engine/sound/sound_registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/log_capture.h"
#include "support/source_paths.h"

namespace {

using test::AssetDir;

TEST(SoundRegistry, GameManifestIsDenseWithSilentGapsAndAMusicTrack) {
  LogCapture log;
  eng::SoundRegistry sounds;
  ASSERT_TRUE(sounds.LoadManifestFile(AssetDir()));
  // The message after << is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  // Numbers 0 to 26 and the music make 28.
  ASSERT_GE(sounds.Count(), 28);
  for (int id = 0; id <= 26; ++id) {
    const eng::SoundEntry* entry = sounds.Get(id);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(sounds.Find("snd_" + std::to_string(id)), id);
    // These two can still be found by name but make no sound.
    const bool gap = id == 17 || id == 23;
    EXPECT_EQ(entry->recipe.kind, gap ? eng::SoundKind::Silent : eng::SoundKind::Effect) << id;
  }
  const eng::SoundId music = sounds.Find("snd_background");
  ASSERT_NE(music, eng::kNoSound);
  EXPECT_GT(music, 26);
  EXPECT_EQ(sounds.Get(music)->recipe.kind, eng::SoundKind::Music);
  EXPECT_EQ(sounds.Find("snd_missing"), eng::kNoSound);
  EXPECT_EQ(sounds.Get(-1), nullptr);
  EXPECT_EQ(sounds.Get(sounds.Count()), nullptr);
}

TEST(SoundRegistry, GapsBecomeStubsAndDuplicatesKeepTheFirst) {
  LogCapture log;
  eng::SoundRegistry sounds;
  // c loses because 3 belongs to b. The second a loses because of its name, so number 1 stays free
  // and becomes a stub like 2. The highest number is 3, hence four entries.
  sounds.LoadManifestText("a 0 ms=50\nb 3 ms=60\nc 3 ms=70\na 1 ms=80\n", "");
  ASSERT_EQ(sounds.Count(), 4);
  EXPECT_EQ(sounds.Find("b"), 3);
  EXPECT_FLOAT_EQ(sounds.Get(3)->recipe.durationMs, 60);
  EXPECT_EQ(sounds.Find("c"), eng::kNoSound);
  EXPECT_EQ(sounds.Find("a"), 0);
  for (int stub : {1, 2}) EXPECT_EQ(sounds.Get(stub)->recipe.kind, eng::SoundKind::Silent);
  EXPECT_TRUE(log.Contains("number 3 used twice"));
  EXPECT_TRUE(log.Contains("'a' used twice"));
  EXPECT_TRUE(log.Contains("no sound numbered 2"));
}

TEST(SoundRegistry, AudioFileInTheAssetsOverridesTheRecipe) {
  const auto dir = std::filesystem::temp_directory_path() / "kel_sound_override";
  std::filesystem::create_directories(dir / "sounds");
  // The content is not real audio: loading only looks for the file. The temporary stream closes at
  // the end of the statement, so the file is complete before the manifest is read.
  std::ofstream(dir / "sounds" / "boom.ogg") << "x";
  std::ofstream(dir / "sounds.txt") << "boom 0 ms=100\nquiet 1 ms=100\n";
  eng::SoundRegistry sounds;
  ASSERT_TRUE(sounds.LoadManifestFile(dir.string()));
  EXPECT_EQ(sounds.Get(0)->overrideFile, (dir / "sounds" / "boom.ogg").string());
  EXPECT_EQ(sounds.Get(1)->overrideFile, "");
  std::filesystem::remove_all(dir);
}

TEST(SoundRegistry, MissingManifestIsLoggedAndEmpty) {
  LogCapture log;
  eng::SoundRegistry sounds;
  EXPECT_FALSE(sounds.LoadManifestFile("/nonexistent/kel"));
  EXPECT_EQ(sounds.Count(), 0);
  EXPECT_TRUE(log.Contains("sounds manifest missing"));
}

}  // namespace
