/*
 * Checks how sprite manifest text becomes registry entries and how those are looked up, checked,
 * added and removed. A manifest line has eight fields divided by bars: name, aliases, frame count,
 * size, origin, mask, speed and art. Loading returns how many sprites were accepted and logs what
 * it refuses. Tests judge both the registry and the log, so the place where a LogCapture is
 * created matters: it holds only the lines logged after that point.
 */
#include "engine/sprites.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace {

// Captures log lines for the life of a test.
class LogCapture {
 public:
  // Each line is copied into a string, since a string_view does not own its text and may not
  // outlast the call.
  LogCapture() { previous_ = eng::SetLogSink([this](std::string_view l) { lines.emplace_back(l); }); }
  ~LogCapture() { eng::SetLogSink(previous_); }
  // Looks for a part of a line, so tests depend on the telling words and not on the whole message.
  bool Mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;

 private:
  eng::LogSink previous_;
};

TEST(SpriteManifest, ReadsEveryField) {
  eng::SpriteRegistry reg;
  LogCapture log;
  int n = reg.LoadManifestText(
      "# comment\n"
      "\n"
      "pig_default_base | #0,#250 | 35 | 192 192 | 96 96 | box -32 -64 32 64 | 0.15 | art/pig.svg\n"
      "ball | - | 1 | 128 128 | 64 64 | circle 35 | 0 | -\n"
      "deck | - | 1 | 2 2 | 0 0 | full | 0 | -\n"
      "cursor | - | 1 | 32 32 | 2 2 | none | 0.5 | -\n");
  // The comment and the blank line are neither counted nor logged.
  EXPECT_EQ(n, 4);
  EXPECT_TRUE(log.lines.empty());
  const eng::SpriteInfo* pig = reg.Get(reg.Find("pig_default_base"));
  ASSERT_NE(pig, nullptr);
  // The # is only notation; aliases are stored as plain numbers, and either one leads to the same
  // sprite.
  EXPECT_EQ(pig->aliases, (std::vector<int>{0, 250}));
  EXPECT_EQ(pig->frames, 35);
  EXPECT_EQ(pig->width, 192);
  EXPECT_EQ(pig->yorigin, 96);
  EXPECT_EQ(pig->mask.kind, eng::Mask::Kind::Box);
  // The box lists its left edge first and its bottom edge last.
  EXPECT_FLOAT_EQ(pig->mask.left, -32);
  EXPECT_FLOAT_EQ(pig->mask.bottom, 64);
  EXPECT_FLOAT_EQ(pig->speed, 0.15f);
  EXPECT_EQ(pig->art, "art/pig.svg");
  // Manifest sprites have this flag off, whereas those added at run time have it on.
  EXPECT_FALSE(pig->fromFile);
  EXPECT_EQ(reg.FindAlias(250), reg.Find("pig_default_base"));
  const eng::SpriteInfo* ball = reg.Get(reg.Find("ball"));
  ASSERT_NE(ball, nullptr);
  EXPECT_EQ(ball->mask.kind, eng::Mask::Kind::Circle);
  EXPECT_FLOAT_EQ(ball->mask.radius, 35);
  // A dash in the art field becomes an empty string.
  EXPECT_TRUE(ball->art.empty());
  EXPECT_EQ(reg.Get(reg.Find("deck"))->mask.kind, eng::Mask::Kind::Full);
  EXPECT_EQ(reg.Get(reg.Find("cursor"))->mask.kind, eng::Mask::Kind::None);
}

// Each bad line is skipped with one log line naming what is wrong; the good lines around it stay.
TEST(SpriteManifest, BadLinesAreLoggedAndSkipped) {
  struct Case {
    const char* line;
    const char* logged;
  };
  // Each line breaks one rule. An alias needs its #, sizes and frame counts must be above zero, a
  // circle needs a radius, and speed may not be negative. The box from 4 to -4 has its right edge
  // left of its left edge.
  const Case cases[] = {
      {"a | - | 1 | 8 8 | 0 0 | none | 0", "expected 8 fields"},
      {"a | 250 | 1 | 8 8 | 0 0 | none | 0 | -", "bad aliases"},
      {"a | #x | 1 | 8 8 | 0 0 | none | 0 | -", "bad aliases"},
      {"a | - | 0 | 8 8 | 0 0 | none | 0 | -", "bad frame count"},
      {"a | - | two | 8 8 | 0 0 | none | 0 | -", "bad frame count"},
      {"a | - | 1 | 8 | 0 0 | none | 0 | -", "bad frame size"},
      {"a | - | 1 | 8 0 | 0 0 | none | 0 | -", "bad frame size"},
      {"a | - | 1 | 8 8 | 0 | none | 0 | -", "bad origin"},
      {"a | - | 1 | 8 8 | 0 0 | blob | 0 | -", "bad mask"},
      {"a | - | 1 | 8 8 | 0 0 | box 4 0 -4 2 | 0 | -", "bad mask"},
      {"a | - | 1 | 8 8 | 0 0 | circle 0 | 0 | -", "bad mask"},
      {"a | - | 1 | 8 8 | 0 0 | none | -1 | -", "bad speed"},
      {"two words | - | 1 | 8 8 | 0 0 | none | 0 | -", "bad name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A new registry and capture per case, so the counts below belong to this line alone.
    eng::SpriteRegistry reg;
    LogCapture log;
    std::string text = std::string("ok1 | - | 1 | 8 8 | 0 0 | none | 0 | -\n") + c.line + "\nok2 | - | 1 | 8 8 | 0 0 | none | 0 | -\n";
    EXPECT_EQ(reg.LoadManifestText(text, "test.txt"), 2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Mentions(c.logged)) << log.lines[0];
    EXPECT_TRUE(log.Mentions("test.txt:2")) << log.lines[0];
    EXPECT_TRUE(reg.Has("ok1") && reg.Has("ok2"));
    EXPECT_FALSE(reg.Has("a"));
  }
}

TEST(SpriteManifest, DuplicatesKeepTheFirstAndAreLogged) {
  eng::SpriteRegistry reg;
  LogCapture log;
  // A repeated name drops its whole line, so first keeps 2 frames and not 5. A taken alias is
  // dropped by itself: second loses #7 but is still loaded with #8. That makes two sprites and two
  // log lines.
  int n = reg.LoadManifestText(
      "first | #7 | 2 | 8 8 | 0 0 | none | 0 | -\n"
      "first | - | 5 | 8 8 | 0 0 | none | 0 | -\n"
      "second | #7,#8 | 1 | 8 8 | 0 0 | none | 0 | -\n");
  EXPECT_EQ(n, 2);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Mentions("duplicate sprite name 'first'"));
  EXPECT_TRUE(log.Mentions("alias #7 of 'second' already names 'first'"));
  EXPECT_EQ(reg.Get(reg.Find("first"))->frames, 2);
  EXPECT_EQ(reg.FindAlias(7), reg.Find("first"));
  EXPECT_EQ(reg.FindAlias(8), reg.Find("second"));
  EXPECT_EQ(reg.Get(reg.Find("second"))->aliases, std::vector<int>{8});
}

TEST(SpriteManifest, OriginOutsideTheFrameIsLoggedButKept) {
  eng::SpriteRegistry reg;
  LogCapture log;
  // The x of wide, 70, exceeds the width 64, and above has a y of -1. The origin of edge lies
  // exactly on the far corner, 64 32, which still counts as inside, so three sprites load and two
  // are logged.
  EXPECT_EQ(reg.LoadManifestText("wide | - | 1 | 64 32 | 70 8 | none | 0 | -\n"
                                 "edge | - | 1 | 64 32 | 64 32 | none | 0 | -\n"
                                 "above | - | 1 | 64 32 | 8 -1 | none | 0 | -\n"),
            3);
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Mentions("origin of 'wide' lies outside"));
  EXPECT_TRUE(log.Mentions("origin of 'above' lies outside"));
}

TEST(SpriteManifest, MissingFileIsLoggedAndReadsNothing) {
  eng::SpriteRegistry reg;
  LogCapture log;
  EXPECT_EQ(reg.LoadManifest("/nonexistent/sprites.txt"), 0);
  EXPECT_TRUE(log.Mentions("cannot open"));
  EXPECT_EQ(reg.Count(), 0);
}

TEST(SpriteRegistry, UnknownNamesAndAliasesAreLoggedOnce) {
  eng::SpriteRegistry reg;
  LogCapture log;
  // Six failed lookups must leave two log lines, one for the name and one for the alias.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(reg.Find("ghost"), eng::kNoSprite);
    EXPECT_EQ(reg.FindAlias(99), eng::kNoSprite);
  }
  // Has and Get report a miss only through their result; the line count below would show it if
  // they logged.
  EXPECT_FALSE(reg.Has("other"));
  EXPECT_EQ(reg.Get(eng::kNoSprite), nullptr);
  EXPECT_EQ(reg.Get(5), nullptr);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Mentions("unknown sprite 'ghost'"));
  EXPECT_TRUE(log.Mentions("alias #99"));
}

TEST(SpriteRegistry, RequireChecksFramesAndMasks) {
  eng::SpriteRegistry reg;
  reg.LoadManifestText("hats | - | 15 | 8 8 | 0 0 | none | 0 | -\n"
                       "bite | - | 1 | 48 48 | 24 24 | box -24 -24 24 24 | 0 | -\n");
  // Created after loading, so the log holds only what the Require calls say.
  LogCapture log;
  // Having exactly the required number of frames is enough.
  EXPECT_TRUE(reg.RequireFrames("hats", 15));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_FALSE(reg.RequireFrames("hats", 16));
  EXPECT_TRUE(log.Mentions("'hats' has 15 frames, the game needs at least 16"));
  EXPECT_TRUE(reg.RequireMask("bite"));
  EXPECT_FALSE(reg.RequireMask("hats"));
  EXPECT_TRUE(log.Mentions("'hats' takes part in collisions but has no mask"));
  EXPECT_FALSE(reg.RequireFrames("nothing", 1));
  EXPECT_FALSE(reg.RequireMask("nothing"));
  // One line for the frames, one for the mask and one for nothing, although both Require calls
  // asked for that name.
  EXPECT_EQ(log.lines.size(), 3u);  // the unknown name is reported once
}

TEST(SpriteRegistry, RunTimeSpritesComeAndGoWithoutReusingIds) {
  eng::SpriteRegistry reg;
  reg.LoadManifestText("pig | #3 | 4 | 192 192 | 96 96 | none | 0 | -\n");
  eng::SpriteInfo outfit;
  outfit.name = "outfit_file_base";
  outfit.aliases = {900};
  outfit.width = outfit.height = 192;
  outfit.xorigin = outfit.yorigin = 96;
  // Add enters the sprite under its name and its aliases, as loading a manifest line does, and
  // returns its id.
  eng::SpriteId id = reg.Add(outfit);
  ASSERT_NE(id, eng::kNoSprite);
  EXPECT_TRUE(reg.Get(id)->fromFile);
  EXPECT_EQ(reg.Find("outfit_file_base"), id);
  EXPECT_TRUE(reg.SetFrameLayout(id, 35, 190, 180));
  EXPECT_EQ(reg.Get(id)->frames, 35);
  EXPECT_EQ(reg.Get(id)->width, 190);
  // Zero frames are refused here too, and the call says so by returning false.
  EXPECT_FALSE(reg.SetFrameLayout(id, 0, 190, 180));

  {
    // The block limits this capture to the refused Add, so the one at the end of the test starts
    // with no lines.
    LogCapture log;
    EXPECT_EQ(reg.Add(outfit), eng::kNoSprite);  // the name is taken
    EXPECT_TRUE(log.Mentions("duplicate sprite name"));
  }
  // Removal frees the name and the alias, while the id itself stays dead: Get returns null for it
  // and SetFrameLayout refuses it.
  reg.Remove(id);
  EXPECT_EQ(reg.Get(id), nullptr);
  EXPECT_FALSE(reg.Has("outfit_file_base"));
  EXPECT_FALSE(reg.SetFrameLayout(id, 1, 8, 8));
  reg.Remove(id);  // a second removal is harmless
  eng::SpriteId again = reg.Add(outfit);
  // The same sprite gets a new id, so an old id still held somewhere cannot end up pointing at a
  // different sprite.
  EXPECT_NE(again, id);
  EXPECT_EQ(reg.FindAlias(900), again);
  // The manifest sprite keeps its alias through all the adding and removing.
  EXPECT_EQ(reg.FindAlias(3), reg.Find("pig"));

  LogCapture log;
  eng::SpriteInfo empty;
  empty.name = "empty";
  // Add applies the manifest's rule that a sprite needs at least one frame, and logs the refusal
  // once.
  empty.frames = 0;
  EXPECT_EQ(reg.Add(empty), eng::kNoSprite);
  EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
