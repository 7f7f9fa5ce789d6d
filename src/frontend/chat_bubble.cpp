/*
 * Runs speech bubbles from opening to removal. Chat sends the owner's older bubbles away and fills
 * a new one, the show timer sets its lifetime, and the end of each frame sizes, places and ages it
 * before the late draw. Leaving goes through hide, set by Chat, the countdown or the loss of the
 * owner; the bubble then shrinks and destroys itself.
 */
#include "frontend/chat_bubble.h"

#include <algorithm>

#include "core/helpers/helpers_math.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "engine/math.h"

namespace {
constexpr double kScaleStep = 0.1, kGone = 0.1;
constexpr int kFramesPerCharacter = 9;
constexpr double kDepth = -100;
}  // namespace

ChatBubble::ChatBubble() {
  visible = false;
  // Chat fills in the text after Create returns, and the lifetime depends on its length, so the
  // bubble stays invisible until this timer fires.
  timer[kTimerShow] = 1;
}

void ChatBubble::OnTimer(int index) {
  if (index != kTimerShow) return;
  // With the default minimum of 120, 10 characters (90) stay for 120 frames and 30 characters for
  // 270.
  if (duration != kForever) duration = std::max(minDuration, kFramesPerCharacter * static_cast<int>(text.size()));
  visible = true;
}

void ChatBubble::OnEndFrame() {
  if (!hide) scale = reach(scale, scaleMax, kScaleStep);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  const eng::TextSize size = eng::MeasureText(text);
  width = (size.width + 2 * padd) * scale;
  height = (size.height + 2 * padd) * scale;
  halfHeight = height / 2;
  const eng::Instance* who = owner.get();
  if (who) {
    // Angle 90 points straight up for an upright owner. Adding half the height puts the lower
    // edge, not the centre, at dist.
    const double up = 90 + who->angle;
    x = who->xprevious + eng::LengthDirX(dist + halfHeight, up);
    y = who->yprevious + eng::LengthDirY(dist + halfHeight, up);
    angle = who->angle;
  } else {
    // Nobody is left to speak: it shrinks away rather than lingering unseen.
    hide = true;
  }
  if (hide) {
    scale = reach(scale, 0, kScaleStep);
    depth += 1;
    // The tolerance absorbs the rounding left by repeated steps of 0.1.
    if (scale <= kGone + eng::kEpsilon) Destroy();
  } else if (duration > 0) {
    if (--duration == 0) hide = true;
  }
}

void ChatBubble::OnDrawEnd() {
  if (!owner || scale <= 0) return;
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(alpha);
  eng::DrawRectRotated(x, y, width, height, angle);
  const double down = angle - 90;
  // Half the height along the bubble's own down direction is the middle of its lower edge, so the
  // tail turns with the box.
  eng::DrawSpriteExt(SpriteIfAny("sprite_chat_triangle"), 0, x + eng::LengthDirX(halfHeight, down),
                     y + eng::LengthDirY(halfHeight, down), scale, scale, angle, eng::kWhite, alpha);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawTextTransformed(x, y, text, scale, scale, angle);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void ChatBubble::HashState(StateHasher& h) const {
  h.Text(text);
  h.Value(hide);
  for (int v : {duration, minDuration}) h.Value(v);
  for (double v : {scale, dist, width, height}) h.Value(v);
}

ChatBubble* Chat(eng::Instance* owner, const std::string& message, double distance) {
  if (!owner || !owner->Live()) return nullptr;
  const eng::InstanceHandle who = owner->Handle();
  eng::ForEach<ChatBubble>([&](ChatBubble& bubble) {
    if (bubble.owner.handle() == who) {
      bubble.hide = true;
      // The larger depth puts the leaving bubble behind the new one.
      bubble.depth += 1;
    }
  });
  ChatBubble& bubble = eng::Create<ChatBubble>(owner->x, owner->y, kDepth);
  bubble.owner = owner;
  bubble.text = UpperCaseAscii(message);
  bubble.dist = distance;
  return &bubble;
}
