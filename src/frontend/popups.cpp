/*
 * Slides a panel with a title, a text and touch buttons up from under the view and back down
 * again. Its end-of-frame step first runs the base counters and edges, then moves the panel and
 * sets its buttons in two rows; hide switches the direction, and the panel destroys itself and its
 * buttons once it is out of sight. MenuShowExitPopup fills such a panel with the question about
 * leaving.
 */
#include "frontend/popups.h"

#include <algorithm>

#include "core/effects/particles.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "core/text/translation.h"
#include "frontend/interface_props.h"
#include "frontend/messages.h"

namespace {
constexpr double kPopBump = 0.5, kPopEase = 0.05;
constexpr int kAppearShake = 10, kLandingShake = 25, kAppearParticles = 3;
constexpr double kBackdrop = 0.7, kBackdropStep = 0.05, kSlide = 0.15, kLanded = 2, kGone = 4, kSink = 0.1;
constexpr double kLift = 64, kRowAbove = 128, kSecondRow = 160, kBeyond = 10;
constexpr double kTitleAbove = 20, kTitleScale = 0.8, kInfoBelow = 50, kInfoScale = 0.6, kInfoMargin = 60,
                 kInfoGap = 50;
constexpr eng::Color kGrey{192, 192, 192};
constexpr double kExitHeight = 200;
constexpr int kQuitIcon = 312, kCloseIcon = 313;

int Jitter(int shake) { return static_cast<int>(eng::IRandom(shake / 2)); }
}  // namespace

void UiElement::OnEndFrame() {
  // Taken before a derived class moves the element, so the edges are those of the place it had
  // last.
  left = x - width / 2, right = x + width / 2, top = y - height / 2, bottom = y + height / 2;
  if (shake > 0) --shake;
  if (pop > 0) pop = std::max(0.0, pop - kPopEase);
  if (hide) return;
  // A counter at 0 is idle; one set to 5 fires in the fifth frame. The bump of 0.5 then eases off
  // in about ten frames.
  if (appearIn > 0 && --appearIn == 0) {
    visible = true;
    pop = kPopBump;
    shake = kAppearShake;
    eng::TheWorld().particles().Emit(global.ps, global.starSparks, x, y, kAppearParticles);
  }
  if (hideIn > 0 && --hideIn == 0) hide = true;
}

void UiElement::HashState(StateHasher& h) const {
  h.Text(ID);
  for (double v : {width, height, pop}) h.Value(v);
  for (int v : {shake, appearIn, hideIn}) h.Value(v);
  h.Value(hide);
}

MenuPopup::MenuPopup() {
  depth = kDepth;
  width = 600;
  height = 340;
}

void MenuPopup::OnCreate() {
  // Far enough for the whole panel: in a view 720 high, 360 + 340 = 700 puts its top 106 pixels
  // under the bottom edge.
  yOffHide = eng::SceneView().h / 2 + height;
  yOff = yOffHide;
}

void MenuPopup::PlaceRow(std::vector<eng::Ref<MobileButton>>& row, double rowY, double rowDepth) {
  const double step = itemWidth + itemSpacing;
  // Two buttons are one step of 158 apart, so they stand 79 left and right of the centre. A button
  // that is gone leaves its slot empty.
  const double first = x - step * (static_cast<double>(row.size()) - 1) / 2;
  for (std::size_t i = 0; i < row.size(); ++i) {
    MobileButton* button = row[i].get();
    if (!button) continue;
    button->x = first + step * static_cast<double>(i);
    button->y = rowY;
    button->depth = rowDepth;
  }
}

void MenuPopup::OnEndFrame() {
  UiElement::OnEndFrame();
  const eng::View& view = eng::SceneView();
  x = view.x + view.w / 2 + Jitter(shake);
  y = view.y + view.h / 2 + yOff - kLift + Jitter(shake);
  const double rowY = bottom - kRowAbove + yItemOff;
  PlaceRow(items, rowY, depth);
  // 128 above the panel's bottom edge plus 160 puts this row 32 pixels below that edge.
  PlaceRow(subItems, rowY + kSecondRow, depth - 1);
  if (!hide) {
    bgAlpha = std::min(kBackdrop, bgAlpha + kBackdropStep);
    yOff += (0 - yOff) * kSlide;
    // The ease only nears 0, so less than 2 pixels counts as landed: from 700 that takes 37
    // frames. inPosition lets the jolt happen once.
    if (!inPosition && yOff < kLanded) {
      inPosition = true;
      shake = kLandingShake;
    }
  } else {
    bgAlpha = std::max(0.0, bgAlpha - kBackdropStep);
    yOff += (yOffHide - yOff) * kSlide;
    depth += kSink;
    if (yOff > yOffHide - kGone) Destroy();
  }
}

void MenuPopup::OnDrawEnd() {
  const eng::View& view = eng::SceneView();
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(bgAlpha);
  eng::DrawRect(view.x - kBeyond, view.y - kBeyond, view.x + view.w + kBeyond, view.y + view.h + kBeyond);
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetColor(kGrey);
  eng::DrawSetAlpha(1);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawTextTransformed(x, top - kTitleAbove, LineBreaks(title), kTitleScale, kTitleScale, 0);
  // The wrap width is in unscaled units: (600 - 60) / 0.6 = 900, which shows as 540 pixels.
  eng::DrawTextExtTransformed(x, top + kInfoBelow, LineBreaks(info), kInfoGap, (width - kInfoMargin) / kInfoScale,
                              kInfoScale, kInfoScale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetHAlign(eng::HAlign::Left);
}

void MenuPopup::OnDestroy() {
  for (auto* row : {&items, &subItems}) {
    for (const eng::Ref<MobileButton>& b : *row) {
      if (MobileButton* button = b.get()) button->Destroy();
    }
  }
}

void MenuPopup::HashState(StateHasher& h) const {
  UiElement::HashState(h);
  for (double v : {yOff, yOffHide, bgAlpha}) h.Value(v);
  h.Value(inPosition);
}

MenuPopup& MenuShowExitPopup() {
  // Must come before the popup's own buttons are created, since those are menu items too.
  eng::ForEach<MenuItem>([](MenuItem& item) { item.enabled = false; });
  MenuPopup& popup = eng::Create<MenuPopup>(0, 0);
  popup.ID = "exit";
  popup.height = kExitHeight;
  popup.title = UpperCaseAscii(_s("label_exit"));
  popup.info = UpperCaseAscii(_s("info_are_you_sure_exit"));
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  for (const auto& [mid, sheet] : {std::pair{"popupExit", kQuitIcon}, std::pair{"popupDismiss", kCloseIcon}}) {
    MobileButton& button = eng::Create<MobileButton>(0, 0);
    button.mid = mid;
    button.iconSource = sprites.FindAlias(sheet);
    button.icon = 0;
    popup.subItems.emplace_back(button);
  }
  return popup;
}
