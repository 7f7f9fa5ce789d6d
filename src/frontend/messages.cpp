/*
 * Shows a short message in the middle of the view. ShowMessage creates a PopMessage, which grows
 * to full size, stays for its duration, then fades and destroys itself. All of this advances in
 * OnDraw, so the pace follows the number of draws.
 */
#include "frontend/messages.h"

#include <algorithm>

#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "engine/math.h"

namespace {
constexpr double kGrow = 0.1, kFullScale = 0.8, kFade = 0.05, kOutline = 2, kFirstLineSmaller = 0.3,
                 kSmallest = 0.1, kSecondLine = 64;
constexpr eng::Color kOutlineGrey{64, 64, 64};
constexpr double kFront = -10000;
constexpr int kOutlineCopies = 8;

// Eight copies in the outline colour around the text, then the text in white.
void DrawOutlined(double x, double y, const std::string& text, double scale, double alpha) {
  eng::DrawSetAlpha(alpha);
  eng::DrawSetColor(kOutlineGrey);
  for (int i = 0; i < kOutlineCopies; ++i) {
    // The copies sit 45 degrees apart at a distance of 2, so i = 2 lies at 90 degrees.
    const double a = i * 360.0 / kOutlineCopies;
    eng::DrawTextTransformed(x + eng::LengthDirX(kOutline, a), y + eng::LengthDirY(kOutline, a), text, scale, scale, 0);
  }
  eng::DrawSetColor(eng::kWhite);
  eng::DrawTextTransformed(x, y, text, scale, scale, 0);
}
}  // namespace

PopMessage::PopMessage() { depth = kFront; }

std::string LineBreaks(std::string text) {
  std::replace(text.begin(), text.end(), '#', '\n');
  return text;
}

void PopMessage::OnDraw() {
  // The minimum stops the last step from overshooting, and the epsilon absorbs the rounding of
  // repeated 0.1 steps.
  if (scale < kFullScale - eng::kEpsilon) scale = std::min(kFullScale, scale + kGrow);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  if (isach) {
    // The first line is 0.3 smaller but at least 0.1: 0.5 at full scale. The second line's
    // distance grows with the scale, up to 51.2.
    DrawOutlined(x, y, LineBreaks(text), std::max(kSmallest, scale - kFirstLineSmaller), alpha);
    DrawOutlined(x, y + kSecondLine * scale, LineBreaks(text2), scale, alpha);
  } else {
    DrawOutlined(x, y, LineBreaks(text), scale, alpha);
  }
  // Alpha and alignment are shared drawing state, so they are put back for whatever draws next.
  eng::DrawSetAlpha(1);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  y += vSpeed;
  if (duration > 0) {
    --duration;
  } else {
    // From full alpha the fade takes about 20 draws.
    alpha -= kFade;
    if (alpha <= eng::kEpsilon) Destroy();
  }
}

void PopMessage::HashState(StateHasher& h) const {
  h.Text(text);
  h.Text(text2);
  h.Value(isach);
  h.Value(duration);
  for (double v : {scale, vSpeed}) h.Value(v);
}

void ShowMessage(const std::string& text) {
  const eng::View& view = eng::SceneView();
  // The position is fixed at creation and does not follow a moving view.
  eng::Create<PopMessage>(view.x + view.w / 2, view.y + view.h / 2).text = UpperCaseAscii(text);
}
