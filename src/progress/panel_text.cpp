/*
 * Draws and measures panel text in the configured main font, or font 0 without a configuration.
 * PanelText and PanelTextSize both set the font themselves, and PanelText leaves its colour and
 * alignment behind with alpha at 1, so callers cannot count on their earlier draw settings.
 */
#include "progress/panel_text.h"

#include "core/startup/config.h"

namespace {
constexpr double kShadowOffset = 2;
constexpr double kShadowAlpha = 0.3;
constexpr char kEllipsis[] = "...";

bool Utf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

eng::FontId MainFont() {
  const Config* config = ConfigInstance();
  return config ? config->mainFont : 0;
}
}  // namespace

void PanelText(double x, double y, const std::string& text, const PanelTextStyle& style) {
  eng::DrawSetFont(MainFont());
  eng::DrawSetHAlign(style.h);
  eng::DrawSetVAlign(style.v);
  // The shadow comes first so that the text covers it.
  if (style.shadow) {
    eng::DrawSetColor(eng::kBlack);
    eng::DrawSetAlpha(kShadowAlpha);
    eng::DrawTextTransformed(x + kShadowOffset, y + kShadowOffset, text, style.scale, style.scale, 0);
  }
  eng::DrawSetColor(style.colour);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(x, y, text, style.scale, style.scale, 0);
}

eng::TextSize PanelTextSize(const std::string& text, double scale) {
  eng::DrawSetFont(MainFont());
  eng::TextSize size = eng::MeasureText(text);
  size.width = static_cast<float>(size.width * scale);
  size.height = static_cast<float>(size.height * scale);
  return size;
}

FittedText PanelTextFit(const std::string& text, double scale, double smallest, double width) {
  const double full = PanelTextSize(text, 1).width;
  if (full * scale <= width) return {text, scale};
  // A text 400 wide at scale 1, with 200 to fill and a smallest scale of 0.32, shrinks to 200 /
  // 400 = 0.5.
  if (full * smallest <= width) return {text, width / full};
  std::string cut = text;
  // Takes off one whole character per turn, so no broken UTF-8 sequence is left. When nothing
  // fits, the dots alone remain.
  while (!cut.empty()) {
    std::size_t end = cut.size() - 1;
    while (end > 0 && Utf8Continuation(cut[end])) --end;
    cut.erase(end);
    // A cut never ends on a blank before the dots.
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (PanelTextSize(cut + kEllipsis, smallest).width <= width) break;
  }
  return {cut + kEllipsis, smallest};
}
