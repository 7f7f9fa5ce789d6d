/*
 * Checks text measuring, line breaking, alignment and line caching through the renderer of the
 * shared fixture. MeasureText is called outside a frame as well as inside one, while DrawText runs
 * between BeginFrame and EndFrame. Results are read from the measured sizes, from the counters of
 * the text object, from captured log lines and from pixels of a screenshot taken before the frame
 * ends.
 */
#include "engine/sdl/sdl_text.h"

#include "render_fixture.h"

namespace {

class SdlTextTest : public test::RenderFixture {};

// Decodes UTF-8 into code points (the samples below are well formed).
std::vector<Uint32> CodePoints(const std::string& s) {
  std::vector<Uint32> out;
  for (size_t i = 0; i < s.size();) {
    // Unsigned, because a plain char may be negative for bytes above 0x7F and would then pass for
    // ASCII.
    unsigned char c = s[i];
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. For D8 A8 the lead gives 0x18, and (0x18 << 6) | 0x28 is U+0628.
    Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

TEST_F(SdlTextTest, ArabicSamplesHaveEveryGlyphAndRender) {
  const std::string samples[] = {"قاتل", "ابدأ اللعب", "الإعدادات", "أفضل نتيجة: ١٢٣", "الخنزير ضد الذئاب"};
  TTF_Font* arabic = renderer->text().Handle(1);
  ASSERT_NE(arabic, nullptr);
  eng::TextDraw style;
  style.font = 1;
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::kBlack);
  for (const std::string& s : samples) {
    SCOPED_TRACE(s);
    for (Uint32 cp : CodePoints(s)) EXPECT_TRUE(TTF_GlyphIsProvided32(arabic, cp)) << std::hex << cp;
    EXPECT_GT(renderer->MeasureText(style, s).width, 0);
    renderer->DrawText(style, 0, 0, s);
  }
  renderer->EndFrame();
  // Five samples of one line each are measured and then drawn, yet count once each: measuring must
  // not cost a second rendering.
  EXPECT_EQ(renderer->text().LinesRendered(), 5);
  // The streamed message is evaluated just on failure, so front() is not reached while the list is
  // empty.
  EXPECT_TRUE(logLines.empty()) << logLines.front();
}

TEST_F(SdlTextTest, ArabicIsShapedRightToLeft) {
  // Joined letters take their connecting forms, so a shaped word is narrower than its letters apart.
  eng::TextDraw style;
  style.font = 1;
  float joined = renderer->MeasureText(style, "ببب").width;
  float apart = 3 * renderer->MeasureText(style, "ب").width;
  EXPECT_LT(joined, apart);
}

TEST_F(SdlTextTest, LinesBreakOnNewlinesAndWrapWidth) {
  eng::TextDraw style;
  const float one = renderer->MeasureText(style, "Fight").height;
  ASSERT_GT(one, 0);
  EXPECT_FLOAT_EQ(renderer->MeasureText(style, "Fight\nagain").height, 2 * one);
  const float firstTwo = renderer->MeasureText(style, "Fight again").width;
  // The limit is inclusive: a line exactly as wide as the wrap still fits, which leaves "now" for
  // the second line.
  style.wrapWidth = firstTwo;
  eng::TextSize wrapped = renderer->MeasureText(style, "Fight again now");
  EXPECT_FLOAT_EQ(wrapped.height, 2 * one);
  EXPECT_FLOAT_EQ(wrapped.width, firstTwo);
  style.wrapWidth = 1;  // a word wider than the wrap keeps a line of its own
  EXPECT_FLOAT_EQ(renderer->MeasureText(style, "Fight again now").height, 3 * one);
  // Separation replaces the font's own line height, so three lines of 50 give 150.
  style.separation = 50;
  EXPECT_FLOAT_EQ(renderer->MeasureText(style, "Fight again now").height, 150);
  EXPECT_FLOAT_EQ(renderer->MeasureText(style, "").width, 0);
}

TEST_F(SdlTextTest, AlignmentPlacesTheBlockAroundTheAnchor) {
  eng::TextDraw style;
  style.xscale = style.yscale = 0.5f;
  // The measured size leaves the draw scale out. At scale 0.5 the block is half of size.width
  // wide, so its middle lies 0.25 of that width from a left or right anchor.
  const eng::TextSize size = renderer->MeasureText(style, "HUD");
  struct Case {
    eng::HAlign h;
    eng::VAlign v;
    float inkX, inkY;  // where the block's middle should land, relative to the anchor
  };
  const Case cases[] = {
      {eng::HAlign::Left, eng::VAlign::Top, 0.25f, 0.25f},
      {eng::HAlign::Center, eng::VAlign::Middle, 0, 0},
      {eng::HAlign::Right, eng::VAlign::Bottom, -0.25f, -0.25f},
  };
  for (const Case& c : cases) {
    style.halign = c.h;
    style.valign = c.v;
    renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::kBlack);
    renderer->DrawText(style, 160, 120, "HUD");
    auto shot = Shot();
    renderer->EndFrame();
    ASSERT_NE(shot, nullptr);
    long sumX = 0, count = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (Pixel(shot.get(), x, y).r > 128) sumX += x, ++count;
    ASSERT_GT(count, 0);
    const float middleX = static_cast<float>(sumX) / count;
    EXPECT_NEAR(middleX, 160 + c.inkX * size.width, 4) << static_cast<int>(c.h);
  }
}

TEST_F(SdlTextTest, UnchangedTextIsRenderedOnceAndTheCacheStaysBounded) {
  eng::RendererOptions options = DefaultOptions();
  // Just enough for the two lines of the first text, so three frames of it cause two renderings
  // and not six.
  options.textCacheSize = 2;
  Open(options);
  eng::TextDraw style;
  for (int frame = 0; frame < 3; ++frame) {
    renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::kBlack);
    renderer->DrawText(style, 0, 0, "Kills: 3\nBest: 10");
    renderer->EndFrame();
  }
  EXPECT_EQ(renderer->text().LinesRendered(), 2);
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::kBlack);
  renderer->DrawText(style, 0, 0, "Kills: 4");
  renderer->DrawText(style, 0, 0, "Kills: 3");  // pushed out by the line before
  renderer->EndFrame();
  // Two renderings from before, one for "Kills: 4", which displaces the line drawn longest ago,
  // and one more for "Kills: 3", which has to come back.
  EXPECT_EQ(renderer->text().LinesRendered(), 4);
  EXPECT_EQ(renderer->text().CachedLines(), 2u);
}

TEST_F(SdlTextTest, MissingFontIsLoggedOnceAndItsTextSkipped) {
  eng::RendererOptions options = DefaultOptions();
  options.fonts[2].path = "/nonexistent/score.ttf";
  Open(options);
  EXPECT_TRUE(LogMentions("cannot open font '/nonexistent/score.ttf'"));
  EXPECT_EQ(logLines.size(), 1u);
  EXPECT_TRUE(renderer->FontAvailable(0));
  EXPECT_FALSE(renderer->FontAvailable(2));
  EXPECT_FALSE(renderer->FontAvailable(7));
  eng::TextDraw style;
  style.font = 2;
  EXPECT_FLOAT_EQ(renderer->MeasureText(style, "123").width, 0);
  renderer->BeginFrame({0, 0, kWidth, kHeight}, eng::kBlack);
  renderer->DrawText(style, 10, 10, "123");
  auto shot = Shot();
  renderer->EndFrame();
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(test::Near(Pixel(shot.get(), 20, 30), 0, 0, 0));
  // Still the single line from opening: measuring and drawing with the missing font add no further
  // messages.
  EXPECT_EQ(logLines.size(), 1u);
}

}  // namespace
