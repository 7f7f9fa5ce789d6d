/*
 * Turns one press, or two where a confirmation is needed, into an ad request and a scene change.
 * Creation picks the mode and starts the upper-casing timer. Without confirmation a press asks for
 * the ad and leaves in the same frame; with it, that press blanks the text and the thank-you timer
 * sets confirmed, which a later press needs.
 */
#include "frontend/ad_break_message.h"

#include <iterator>

#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "frontend/ads.h"
#include "frontend/messages.h"

namespace {
constexpr double kScale = 0.75, kTop = 0.4, kShadowAlpha = 0.3, kShadowOffset = 2;
constexpr char kThanks[] = "THANK YOU FOR SUPPORT!#TAP TO CONTINUE";
}  // namespace

void Message::OnCreate() {
  const Config* config = ConfigInstance();
  confirm = eng::TheWorld().backend().system().Os() == eng::OsType::Ios || (config && config->fakeMobile);
  // AdBreakMessageCreate assigns the text after Create returns, so the upper-casing has to wait
  // for the timer.
  timer[kTimerUpperCase] = 1;
}

void Message::OnTimer(int index) {
  if (index == kTimerUpperCase) {
    text = UpperCaseAscii(text);
  } else if (index == kTimerThanks) {
    confirmed = true;
    text = kThanks;
  }
}

void Message::OnFrame() {
  if (!eng::Input().MousePressed(eng::MouseButton::Left)) return;
  if (!confirm || !confirmed) {
    if (popup) AdsShowPopup();
    if (confirm) {
      popup = false;
      text.clear();
      // Another press before confirmed is set puts the delay back to 10, but popup is false by
      // then, so no second ad is asked for.
      timer[kTimerThanks] = kThanksDelay;
    }
  }
  if (!confirm || confirmed) eng::GotoScene(std::string(SceneNumbered(global.afterAdTo)));
}

void Message::OnDraw() {
  const eng::View& view = eng::SceneView();
  const Config* config = ConfigInstance();
  const std::string shown = LineBreaks(text);
  const double x = view.x + view.w / 2, y = view.y + view.h * kTop;
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(kShadowAlpha);
  eng::DrawTextTransformed(x + kShadowOffset, y + kShadowOffset, shown, kScale, kScale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(x, y, shown, kScale, kScale, 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
}

void Message::HashState(StateHasher& h) const {
  h.Text(text);
  for (bool v : {center, confirm, confirmed, popup}) h.Value(v);
}

Message& AdBreakMessageCreate(int textNumber) {
  const int count = static_cast<int>(std::size(kAdBreakTexts));
  Message& message = eng::Create<Message>(0, 0);
  // The second modulo brings negative numbers into range: with 3 texts, -1 gives (-1 + 3) % 3 = 2,
  // the last text, and 4 gives 1.
  message.text = kAdBreakTexts[((textNumber % count) + count) % count];
  return message;
}
