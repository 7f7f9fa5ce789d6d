#include "progress/panel_text.h"

#include "core/startup/config.h"

namespace {
constexpr double kShadowOffset = 2;
constexpr double kShadowAlpha = 0.3;

eng::FontId MainFont() {
  const Config* config = ConfigInstance();
  return config ? config->mainFont : 0;
}
}  // namespace

void PanelText(double x, double y, const std::string& text, const PanelTextStyle& style) {
  eng::DrawSetFont(MainFont());
  eng::DrawSetHAlign(style.h);
  eng::DrawSetVAlign(style.v);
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
