#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend.h"

namespace eng {

// One recorded renderer call with the parameters that matter for it.
struct DrawCall {
  enum class Type { BeginFrame, ScreenLayer, EndFrame, Sprite, SpriteTiled, Rect, RotatedRect, Circle, Text };
  Type type = Type::Sprite;
  SpriteDraw sprite;    // Sprite; SpriteTiled uses sprite, frame, x, y, blend and alpha
  TextDraw text;        // Text
  std::string utf8;     // Text
  // BeginFrame: the view (x, y, w, h). ScreenLayer: w, h. Rect: corners (x1, y1)-(x2, y2).
  // RotatedRect: centre, w, h and angle. Circle: centre and radius (in w).
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0, angle = 0;
  Color color = kWhite;  // fills, and the clear colour of BeginFrame
  float alpha = 1;
};

// Records the display list of each frame instead of drawing it.
class HeadlessRenderer : public Renderer {
 public:
  static constexpr float kGlyphWidth = 0.55f * 64;  // per code point
  static constexpr float kLineHeight = 64;

  void BeginFrame(const View& view, Color clear) override;
  void BeginScreenLayer(float width, float height) override;
  void EndFrame() override;
  void SceneChanged() override { ++scenesChanged_; }
  void DrawSprite(const SpriteDraw& d) override;
  void DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) override;
  void FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) override;
  void FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) override;
  void FillCircle(float x, float y, float radius, Color color, float alpha) override;
  void DrawText(const TextDraw& style, float x, float y, const std::string& utf8) override;
  // Every code point is as wide as kGlyphWidth; words wrap on spaces beyond wrapWidth. With
  // MeasureWith, the given fonts' measure instead.
  TextSize MeasureText(const TextDraw& style, const std::string& utf8) override;
  // Measures with real fonts (a test's renderer), so layouts come out as a player sees them;
  // an empty function goes back to the fixed glyphs.
  void MeasureWith(std::function<TextSize(const TextDraw&, const std::string&)> measure) { measure_ = std::move(measure); }
  bool FontAvailable(FontId font) override { return fonts_.count(font) != 0; }
  // Reads the picture size from a PNG header; the frame is the strip's width over `frames`.
  std::optional<std::array<int, 2>> LoadSpriteFile(SpriteId sprite, const std::string& path, int frames) override;
  void FreeSprite(SpriteId sprite) override { loaded_.erase(sprite); }
  void SetCursorSprite(SpriteId sprite) override { cursor_ = sprite; }
  // No pixels exist here: records the request and reports failure.
  bool SaveScreenshot(const std::string& path) override;

  // The calls of the last finished frame, and of the one being recorded.
  const std::vector<DrawCall>& LastFrame() const { return last_; }
  const std::vector<DrawCall>& CurrentFrame() const { return current_; }
  long long FramesEnded() const { return framesEnded_; }
  int ScenesChanged() const { return scenesChanged_; }
  void SetFontAvailable(FontId font, bool available);
  bool Loaded(SpriteId sprite) const { return loaded_.count(sprite) != 0; }
  SpriteId Cursor() const { return cursor_; }
  const std::vector<std::string>& ScreenshotRequests() const { return screenshots_; }

 private:
  void Record(DrawCall call) { current_.push_back(std::move(call)); }

  std::vector<DrawCall> current_, last_;
  long long framesEnded_ = 0;
  int scenesChanged_ = 0;
  std::set<FontId> fonts_{0, 1, 2};
  std::map<SpriteId, std::array<int, 2>> loaded_;
  SpriteId cursor_ = kNoSprite;
  std::vector<std::string> screenshots_;
  std::function<TextSize(const TextDraw&, const std::string&)> measure_;
};

}  // namespace eng
