/*
 * Checks the backend that runs the engine without a real display or sound device, and the Sim
 * harness built on it. The renderer measures text with a fixed glyph width, takes sprite sizes
 * from file headers and records draw calls; the audio keeps a log of calls and the voices still
 * playing. The Sim tests run instances for a frame and then search the recorded calls, so a draw
 * helper is judged by what reached the renderer.
 */
#include "engine/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/draw.h"
#include "support/sim.h"

namespace {

TEST(HeadlessRenderer, MeasuresTextByCodePointsLinesAndWrapping) {
  eng::HeadlessRenderer r;
  const float glyph = eng::HeadlessRenderer::kGlyphWidth;
  eng::TextDraw style;
  struct Case {
    const char* text;
    float wrap, separation;
    float width, height;
  };
  // A wrap of -1 means no wrapping, and a separation of -1 means the default line height of 64.
  // Width is that of the longest line and height is lines times separation: "ab" over "abcde" at
  // 30 gives 5 glyphs by 60. An empty text is still one line high. The half glyph in 5.5 leaves
  // room for "aa bb" without depending on an exact fit.
  const Case cases[] = {
      {"abcd", -1, -1, 4 * glyph, 64},
      {"\xd8\xa7\xd8\xa8", -1, -1, 2 * glyph, 64},  // two Arabic letters, four bytes
      {"ab\nabcde", -1, 30, 5 * glyph, 60},
      {"aa bb cc", 5.5f * glyph, -1, 5 * glyph, 128},  // "aa bb" / "cc"
      {"", -1, -1, 0, 64},
  };
  for (const Case& c : cases) {
    style.wrapWidth = c.wrap;
    style.separation = c.separation;
    const eng::TextSize size = r.MeasureText(style, c.text);
    EXPECT_FLOAT_EQ(size.width, c.width) << c.text;
    EXPECT_FLOAT_EQ(size.height, c.height) << c.text;
  }
}

TEST(HeadlessRenderer, ReadsStripSizesFromPngHeadersAndRefusesOtherFiles) {
  sim::Sim s;
  const std::string png = s.saveFolder() + "/strip.png";
  const std::string bad = s.saveFolder() + "/bad.png";
  {
    // The file ends with its header and holds no picture data, so a successful load shows that the
    // header is enough.
    const unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0,    0,   1,   0x40, 0,   0,   0,    48};
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // it is loaded.
    std::ofstream(png, std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
    std::ofstream(bad) << "not a picture";
  }
  auto& r = s.backend().display();
  // The last argument is the number of frames in the strip. The size returned is that of one
  // frame: 320 pixels over 4 frames gives 80.
  const auto size = r.LoadSpriteFile(3, png, 4);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ((*size)[0], 80);
  EXPECT_EQ((*size)[1], 48);
  EXPECT_TRUE(r.Loaded(3));
  EXPECT_FALSE(r.LoadSpriteFile(4, bad, 1).has_value());
  EXPECT_FALSE(r.LoadSpriteFile(5, s.saveFolder() + "/missing.png", 1).has_value());
  EXPECT_TRUE(s.Logged("bad.png"));
}

TEST(HeadlessAudio, LogsCallsAndTracksVoicesBySoundAndHandle) {
  eng::HeadlessAudio a;
  const int v1 = a.Play(7, 10, true, 1.0f);
  const int v2 = a.Play(7, 10, false, 1.0f);
  const int v3 = a.Play(9, 1, false, 1.0f);
  EXPECT_EQ(a.Play(eng::kNoSound, 1, false, 1.0f), -1);
  // With true the number names a sound, so both voices of sound 7 stop; with false it names a
  // single voice handle.
  a.Stop(7, true);
  EXPECT_FALSE(a.IsPlaying(v1, false));
  EXPECT_FALSE(a.IsPlaying(v2, false));
  EXPECT_TRUE(a.IsPlaying(v3, false));
  EXPECT_TRUE(a.IsPlaying(9, true));
  a.SetGain(9, true, 0.5f, 200);
  a.StopAll();
  EXPECT_FALSE(a.IsPlaying(9, true));
  // Three plays, Stop, SetGain and StopAll. The refused play of kNoSound is not logged, which puts
  // SetGain at index 4.
  ASSERT_EQ(a.Log().size(), 6u);
  EXPECT_EQ(a.Log()[4].type, eng::SoundEvent::Type::SetGain);
  EXPECT_EQ(a.Log()[4].fadeMs, 200);
}

TEST(Sim, DrawHelpersUseTheDrawStateAndTheHarnessCleansUp) {
  // Declared outside the block so that the path can still be checked after the Sim is gone.
  std::string folder;
  {
    sim::Sim s;
    folder = s.saveFolder();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    struct Label : eng::Instance {
      void OnDrawScreen() override {
        eng::DrawSetColor({255, 0, 0});
        eng::DrawSetHAlign(eng::HAlign::Center);
        eng::DrawText(10, 20, "hi");
      }
    };
    s.world().Create<Label>(0, 0);
    s.Step();
    auto text = std::find_if(s.draws().begin(), s.draws().end(),
                             [](const eng::DrawCall& c) { return c.type == eng::DrawCall::Type::Text; });
    ASSERT_NE(text, s.draws().end());
    EXPECT_EQ(text->utf8, "hi");
    EXPECT_EQ(text->text.color, (eng::Color{255, 0, 0}));
    EXPECT_EQ(text->text.halign, eng::HAlign::Center);
  }
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(Sim, ALimbDrawnThroughItsParentsTransformIsRecordedWhereItHangs) {
  sim::Sim s;
  struct Rig : eng::Instance {
    void OnDraw() override {
      // A mirrored body at (200, 100); the arm hangs from a shoulder 30 along it, turned down.
      const eng::Affine2 body = eng::Affine2::Joint(200, 100, 0, -1, 1);
      eng::DrawSpriteAt(3, 0, body, eng::kWhite, 1);
      // The product applies the arm's joint first and the body second, so the body's mirroring
      // carries the arm along.
      eng::DrawSpriteAt(4, 1, body * eng::Affine2::Joint(30, 0, -90), {10, 20, 30}, 0.5);
    }
  };
  s.world().Create<Rig>(0, 0);
  s.Step();
  std::vector<eng::DrawCall> parts;
  std::copy_if(s.draws().begin(), s.draws().end(), std::back_inserter(parts),
               [](const eng::DrawCall& c) { return c.type == eng::DrawCall::Type::Sprite; });
  ASSERT_EQ(parts.size(), 2u);
  const auto shoulder = parts[1].sprite.Placement().Apply(0, 0);
  EXPECT_NEAR(shoulder[0], 170, 1e-9) << "30 to the left: the body is mirrored";
  EXPECT_NEAR(shoulder[1], 100, 1e-9);
  // Ten along the arm, turned by -90, is (0, 10); the joint moves it to (30, 10) on the body, and
  // the mirrored body puts it at (170, 110).
  const auto hand = parts[1].sprite.Placement().Apply(10, 0);
  EXPECT_NEAR(hand[0], 170, 1e-9);
  EXPECT_NEAR(hand[1], 110, 1e-9) << "the arm points down";
  EXPECT_EQ(parts[1].sprite.sprite, 4);
  EXPECT_EQ(parts[1].sprite.frame, 1);
  EXPECT_EQ(parts[1].sprite.blend, (eng::Color{10, 20, 30}));
  EXPECT_FLOAT_EQ(parts[1].sprite.alpha, 0.5f);
}

TEST(Sim, EverySceneChangeIsToldToTheRenderer) {
  sim::Sim s;
  s.world().AddScene({"RoomOne", {}});
  s.world().AddScene({"RoomTwo", {}});
  // Taken as a base, so that changes counted during setup don't matter.
  const int before = s.backend().display().ScenesChanged();
  ASSERT_TRUE(s.world().StartScene("RoomOne"));
  s.world().GotoScene("RoomTwo");
  s.Step();
  s.world().RestartScene();
  s.Step();
  // The start, the move to RoomTwo and its restart, which counts although the scene stays the
  // same.
  EXPECT_EQ(s.backend().display().ScenesChanged() - before, 3);
}

}  // namespace
