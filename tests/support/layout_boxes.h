#pragma once
// Header only: where the texts, pictures and filled boxes of a headless frame stand on the
// screen, measured with the game's real fonts, for tests that check what covers what.
#include <algorithm>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/headless/headless_renderer.h"
#include "engine/sprites.h"
#include "support/picture_backend.h"

namespace test {

struct Box {
  enum class Kind { Text, Picture, Fill };
  std::string what;  // the text, or the picture's name; "rect" for a filled box
  double left = 0, top = 0, right = 0, bottom = 0;
  Kind kind = Kind::Text;
};

// The boxes cover each other, or come closer than `gap` (texts that touch read as one).
inline bool Overlap(const Box& a, const Box& b, double gap = 0) {
  return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap && b.top < a.bottom + gap;
}

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << '"' << b.what << "\" [" << b.left << "," << b.top << " - " << b.right << "," << b.bottom << "]";
}

// The headless renderer measures with the fonts the players see while this lives (the fixed
// glyphs are narrower than the game's capitals, which hides overlaps).
class RealFontMeasure {
 public:
  explicit RealFontMeasure(eng::HeadlessRenderer& display) : display_(display) {
    display_.MeasureWith([this](const eng::TextDraw& style, const std::string& utf8) {
      return picture_.backend->renderer().MeasureText(style, utf8);
    });
  }
  ~RealFontMeasure() { display_.MeasureWith(nullptr); }
  RealFontMeasure(const RealFontMeasure&) = delete;
  RealFontMeasure& operator=(const RealFontMeasure&) = delete;
  bool Ok() const { return picture_.backend->Ok() && picture_.backend->renderer().FontAvailable(0); }

 private:
  eng::HeadlessRenderer& display_;
  PictureBackend picture_;
};

// Every text, picture and filled box of a frame, in screen coordinates (scene draws moved by
// the view's corner), texts placed by their alignment and scale, pictures by their turned frame.
inline std::vector<Box> FrameBoxes(eng::HeadlessRenderer& display, const eng::SpriteRegistry& sprites) {
  std::vector<Box> boxes;
  double viewX = 0, viewY = 0;
  for (const eng::DrawCall& call : display.LastFrame()) {
    switch (call.type) {
      case eng::DrawCall::Type::BeginFrame:
        viewX = call.x1, viewY = call.y1;
        break;
      case eng::DrawCall::Type::ScreenLayer:
        viewX = viewY = 0;
        break;
      case eng::DrawCall::Type::Text: {
        if (call.utf8.empty()) break;
        const eng::TextSize size = display.MeasureText(call.text, call.utf8);
        const double w = size.width * std::abs(call.text.xscale), h = size.height * std::abs(call.text.yscale);
        const double halign = call.text.halign == eng::HAlign::Left ? 0 : call.text.halign == eng::HAlign::Center ? 0.5 : 1;
        const double valign = call.text.valign == eng::VAlign::Top ? 0 : call.text.valign == eng::VAlign::Middle ? 0.5 : 1;
        const double left = call.x1 - viewX - w * halign, top = call.y1 - viewY - h * valign;
        boxes.push_back({call.utf8, left, top, left + w, top + h});
        break;
      }
      case eng::DrawCall::Type::Sprite: {
        const eng::SpriteInfo* info = sprites.Get(call.sprite.sprite);
        if (!info) break;
        Box box{info->name, std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(), Box::Kind::Picture};
        const eng::Affine2 place = call.sprite.Placement();
        for (const double fx : {0, 1})
          for (const double fy : {0, 1}) {
            const auto [x, y] = place.Apply(fx * info->width - info->xorigin, fy * info->height - info->yorigin);
            box.left = std::min(box.left, x - viewX), box.right = std::max(box.right, x - viewX);
            box.top = std::min(box.top, y - viewY), box.bottom = std::max(box.bottom, y - viewY);
          }
        boxes.push_back(box);
        break;
      }
      case eng::DrawCall::Type::Rect:
        boxes.push_back({"rect", std::min(call.x1, call.x2) - viewX, std::min(call.y1, call.y2) - viewY,
                         std::max(call.x1, call.x2) - viewX, std::max(call.y1, call.y2) - viewY, Box::Kind::Fill});
        break;
      default:
        break;
    }
  }
  return boxes;
}

inline std::vector<Box> BoxesOf(const std::vector<Box>& boxes, const std::string& what) {
  std::vector<Box> found;
  for (const Box& b : boxes)
    if (b.what == what) found.push_back(b);
  return found;
}

}  // namespace test
