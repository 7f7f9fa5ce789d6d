/*
 * Turns renderer calls into DrawCall records, and answers text and picture size queries without
 * drawing. Each drawing method fills the fields its type uses and appends to current_, so the list
 * keeps call order. EndFrame publishes that list as last_, which stays readable while the next
 * frame is recorded. Text is measured with fixed-width glyphs unless a measuring function is
 * installed, and sprite files are read only as far as their PNG header.
 */
#include "engine/headless/headless_renderer.h"

#include <algorithm>
#include <fstream>

#include "engine/log.h"

namespace eng {
namespace {

int CodePoints(const std::string& s) {
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter such as
  // é counts once.
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Lines after explicit breaks and greedy wrapping on spaces.
std::vector<std::string> Lines(const std::string& text, float wrapWidth, float glyph) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    const std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Zero or a negative width, such as the -1 for no wrapping, keeps the paragraph as one line.
    if (wrapWidth <= 0) {
      out.push_back(para);
    } else {
      std::string line;
      std::size_t pos = 0;
      while (pos <= para.size()) {
        const std::size_t space = std::min(para.find(' ', pos), para.size());
        const std::string word = para.substr(pos, space - pos);
        const std::string joined = line.empty() ? word : line + " " + word;
        // A line always takes its first word, even one wider than wrapWidth; words are never
        // split. At 35.2 per glyph and a width of 100, "ab cd" would need 176, so "ab" is pushed
        // and "cd" starts the next line.
        if (!line.empty() && CodePoints(joined) * glyph > wrapWidth) {
          out.push_back(line);
          line = word;
        } else {
          line = joined;
        }
        // Stepping past the space also ends the loop: after the last word space equals
        // para.size(), so pos goes beyond it. An empty paragraph passes once and yields one empty
        // line.
        pos = space + 1;
      }
      out.push_back(line);
    }
    if (end == std::string::npos) break;
    // Text ending in a line break gets one more, empty line, since start may equal text.size().
    start = end + 1;
  }
  return out;
}

std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

void HeadlessRenderer::BeginFrame(const View& view, Color clear) {
  // Calls recorded since the last EndFrame are dropped, so a frame begins with its own BeginFrame
  // entry.
  current_.clear();
  DrawCall c;
  c.type = DrawCall::Type::BeginFrame;
  c.x1 = view.x, c.y1 = view.y, c.w = view.w, c.h = view.h;
  c.color = clear;
  Record(c);
}

void HeadlessRenderer::BeginScreenLayer(float width, float height) {
  DrawCall c;
  c.type = DrawCall::Type::ScreenLayer;
  c.w = width, c.h = height;
  Record(c);
}

void HeadlessRenderer::EndFrame() {
  DrawCall c;
  c.type = DrawCall::Type::EndFrame;
  Record(c);
  // The EndFrame record is already in the list and is published with it. The swap leaves the older
  // frame in current_, which is then emptied for the next recording.
  last_.swap(current_);
  current_.clear();
  ++framesEnded_;
}

void HeadlessRenderer::DrawSprite(const SpriteDraw& d) {
  DrawCall c;
  c.type = DrawCall::Type::Sprite;
  c.sprite = d;
  Record(c);
}

void HeadlessRenderer::DrawSpriteTiled(SpriteId sprite, int frame, float x, float y, Color blend, float alpha) {
  DrawCall c;
  c.type = DrawCall::Type::SpriteTiled;
  c.sprite.sprite = sprite, c.sprite.frame = frame, c.sprite.x = x, c.sprite.y = y;
  c.sprite.blend = blend, c.sprite.alpha = alpha;
  Record(c);
}

void HeadlessRenderer::FillRect(float x1, float y1, float x2, float y2, Color color, float alpha) {
  DrawCall c;
  c.type = DrawCall::Type::Rect;
  c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2, c.color = color, c.alpha = alpha;
  Record(c);
}

void HeadlessRenderer::FillRotatedRect(float cx, float cy, float w, float h, float angle, Color color, float alpha) {
  DrawCall c;
  c.type = DrawCall::Type::RotatedRect;
  c.x1 = cx, c.y1 = cy, c.w = w, c.h = h, c.angle = angle, c.color = color, c.alpha = alpha;
  Record(c);
}

void HeadlessRenderer::FillCircle(float x, float y, float radius, Color color, float alpha) {
  DrawCall c;
  c.type = DrawCall::Type::Circle;
  c.x1 = x, c.y1 = y, c.w = radius, c.color = color, c.alpha = alpha;
  Record(c);
}

void HeadlessRenderer::DrawText(const TextDraw& style, float x, float y, const std::string& utf8) {
  DrawCall c;
  c.type = DrawCall::Type::Text;
  // Colour and alpha are copied out of the style too, so a check can read them from the same
  // fields as for fills.
  c.text = style, c.utf8 = utf8, c.x1 = x, c.y1 = y, c.color = style.color, c.alpha = style.alpha;
  Record(c);
}

TextSize HeadlessRenderer::MeasureText(const TextDraw& style, const std::string& utf8) {
  if (measure_) return measure_(style, utf8);
  // A separation of zero or below, including -1, selects the default line height.
  const float lineHeight = style.separation > 0 ? style.separation : kLineHeight;
  TextSize size;
  const auto lines = Lines(utf8, style.wrapWidth, kGlyphWidth);
  for (const auto& line : lines) size.width = std::max(size.width, CodePoints(line) * kGlyphWidth);
  // Height counts every line in full: two lines at the default 64 give 128. Empty text still has
  // one line, so it measures 0 by 64.
  size.height = static_cast<float>(lines.size()) * lineHeight;
  return size;
}

std::optional<std::array<int, 2>> HeadlessRenderer::LoadSpriteFile(SpriteId sprite, const std::string& path,
                                                                    int frames) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char header[24] = {};
  std::ifstream in(path, std::ios::binary);
  // The 24 bytes hold the 8-byte signature, the 4-byte chunk length, the name IHDR at offset 12,
  // then width at 16 and height at 20. A shorter file fails the read.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header) || !std::equal(kSignature, kSignature + 8, header) ||
      std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    LogWrite("headless: not a readable PNG: " + path);
    return std::nullopt;
  }
  const std::uint32_t width = BigEndian32(header + 16), height = BigEndian32(header + 20);
  // frames is tested first because a negative count would turn into a huge unsigned number in the
  // next comparison. The upper limits also keep both sizes within int for the casts below.
  if (frames < 1 || width < static_cast<std::uint32_t>(frames) || height == 0 || width > 1u << 16 ||
      height > 1u << 16) {
    LogWrite("headless: unusable picture size in " + path);
    return std::nullopt;
  }
  // The division drops any remainder: a strip 100 wide with 3 frames gives frames 33 wide.
  const std::array<int, 2> frameSize{static_cast<int>(width) / frames, static_cast<int>(height)};
  loaded_[sprite] = frameSize;
  return frameSize;
}

bool HeadlessRenderer::SaveScreenshot(const std::string& path) {
  screenshots_.push_back(path);
  return false;
}

void HeadlessRenderer::SetFontAvailable(FontId font, bool available) {
  if (available) {
    fonts_.insert(font);
  } else {
    fonts_.erase(font);
  }
}

}  // namespace eng
