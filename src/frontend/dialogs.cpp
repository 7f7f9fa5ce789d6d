/*
 * Builds the modal dialogs and runs them until they are gone. A creating function makes the box
 * and adds its buttons; on each frame the box sizes and centres itself, lines the buttons up along
 * its lower edge and reads the keys. A press runs the button's clickCallback, by default
 * DialogButtonClicked, whose cases act on the button's mid and the dialog's ID and then start the
 * hiding. Once hide is set, the box shrinks and destroys itself together with its buttons.
 */
#include "frontend/dialogs.h"

#include <algorithm>

#include "core/debug/debug_log.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/input/input_actions.h"
#include "core/screen/screen.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "engine/keys.h"
#include "frontend/ads.h"
#include "frontend/game_over_menu.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"
#include "frontend/messages.h"
#include "frontend/skins.h"

namespace {
constexpr double kFront = -999990;
constexpr double kShrink = 0.1, kSmallest = 0.3, kButtonGap = 136, kButtonLift = 32, kButtonLiftScale = 0.1;
constexpr double kButtonSmaller = 0.3, kSelectedSmaller = 0.05, kSelectPop = 0.1;
constexpr double kBackdropStep = 0.05, kBackdrop = 0.75, kBeyond = 10, kBorder = 6, kBorderSides = 7;
constexpr double kTitleScale = 0.6, kTextScale = 0.5, kInset = 15, kIconInset = 10, kTextGap = 132, kDecorLift = 6;
constexpr eng::Color kBox{255, 230, 128}, kBorderColour{255, 204, 0}, kTitleColour{200, 55, 55},
    kTextColour{128, 128, 0};
constexpr int kCancelShake = 10, kCancelHideIn = 5, kReviveShake = 5, kReviveHideIn = 3;
constexpr double kSkinBoxHeight = 220, kSkinDecorX = 100;
constexpr int kSkinDecorFrame = 28;

eng::SpriteId Alias(int number) { return eng::TheWorld().sprites().FindAlias(number); }

void DrawBox(double x1, double y1, double x2, double y2, eng::Color colour, double alpha) {
  eng::DrawSetColor(colour);
  eng::DrawSetAlpha(alpha);
  eng::DrawRect(x1, y1, x2, y2);
}
}  // namespace

WidgetDialog::WidgetDialog() { depth = kFront; }

int WidgetDialog::Selected() const {
  // A button that has gone counts as unselected but keeps its place, so the indices of the others
  // do not shift.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (const MobileButton* b = items[i].get(); b && b->selected) return static_cast<int>(i);
  }
  return -1;
}

void WidgetDialog::Select(int index) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    MobileButton* b = items[i].get();
    if (!b) continue;
    const bool chosen = static_cast<int>(i) == index;
    // The pop is added only when the button becomes selected, so choosing it again does not make
    // it grow further.
    if (chosen && !b->selected) b->baseScale += kSelectPop;
    b->selected = chosen;
  }
}

// The callers here pass more shake than frames (10 and 5, 5 and 3), so the box is still jittering
// when the timer sets hide.
void WidgetDialog::ShakeAndHide(int amount, int frames) {
  shake = amount;
  timer[kTimerHide] = frames;
}

void WidgetDialog::OnTimer(int index) {
  if (index == kTimerHide) hide = true;
}

void WidgetDialog::OnFrame() {
  // The edges use the position and scale left by the frame before, since x, y and scale change
  // further down.
  width = baseWidth * scale;
  height = baseHeight * scale;
  left = x - width / 2, right = x + width / 2, top = y - height / 2, bottom = y + height / 2;
  if (hide) {
    scale = std::max(kSmallest, scale - kShrink);
    // From scale 1 the box takes seven frames to get here, 0.9 down to 0.3. The tolerance absorbs
    // the rounding of the repeated subtraction.
    if (scale <= kSmallest + eng::kEpsilon) {
      Destroy();
      return;
    }
  } else {
    const eng::View& view = eng::SceneView();
    // Centring again before the jitter keeps the offsets from adding up and lets the box follow a
    // moving view.
    x = view.x + view.w / 2;
    y = view.y + view.h / 2;
    if (shake > 0) {
      // The count drops before it is halved as an integer: a start of 20 gives a bound of 19 / 2 =
      // 9 on the first frame and 0 on the last two.
      --shake;
      x += static_cast<double>(eng::IRandom(shake / 2));
      y += static_cast<double>(eng::IRandom(shake / 2));
    }
  }
  // The buttons are placed while hiding too, so they shrink along with the box; the keys are no
  // longer read then.
  PlaceButtons();
  if (!hide) ReadKeys();
}

void WidgetDialog::PlaceButtons() {
  const double gap = kButtonGap * scale;
  // Centres the row on x: two buttons at scale 1 stand 68 px to either side. The size is cast
  // before the subtraction, so an empty row does not wrap around as an unsigned number.
  const double first = x - gap * (static_cast<double>(items.size()) - 1) / 2;
  for (std::size_t i = 0; i < items.size(); ++i) {
    MobileButton* b = items[i].get();
    if (!b) continue;
    b->x = first + gap * static_cast<double>(i);
    b->y = bottom - kButtonLift * (scale + kButtonLiftScale);
    // At scale 1 the selected button aims for 0.95 and the others for 0.7.
    b->targetScale = scale - (b->selected ? kSelectedSmaller : kButtonSmaller);
    b->depth = depth - 1;
  }
}

void WidgetDialog::ReadKeys() {
  // Also keeps the modulo below from dividing by zero.
  if (items.empty()) return;
  const int count = static_cast<int>(items.size());
  const int chosen = Selected();
  if (KeyPressTranslated(*this, eng::key::Left)) {
    // Adding count keeps the step left from 0 in range: with two buttons (0 - 1 + 2) % 2 = 1. With
    // nothing selected, either arrow picks the first button.
    Select(chosen < 0 ? 0 : (chosen - 1 + count) % count);
  } else if (KeyPressTranslated(*this, eng::key::Right)) {
    Select(chosen < 0 ? 0 : (chosen + 1) % count);
  } else if (KeyPressTranslated(*this, eng::key::Enter) && chosen >= 0) {
    if (MobileButton* b = items[static_cast<std::size_t>(chosen)].get()) MenuToggletItem(nullptr, *b, 1);
  }
}

void WidgetDialog::OnDrawEnd() {
  // The backdrop darkens by 0.05 a draw and is full after 15 draws. It does not lighten again
  // while the box shrinks.
  fadeAlpha = std::min(kBackdrop, fadeAlpha + kBackdropStep);
  const eng::View& view = eng::SceneView();
  DrawBox(view.x - kBeyond, view.y - kBeyond, view.x + view.w + kBeyond, view.y + view.h + kBeyond, eng::kBlack,
          fadeAlpha);
  // The border is a larger box drawn first; the fill then covers all but its rim.
  DrawBox(left - kBorderSides, top - kBorder, right + kBorderSides, bottom + kBorder, kBorderColour, 1);
  DrawBox(left, top, right, bottom, kBox, 1);
  if (topDecor != eng::kNoSprite) {
    eng::DrawSpriteExt(topDecor, topDecorIdx, x + topDecorX, top - kDecorLift + topDecorY, scale * topDecorDir, scale, 0,
                       eng::kWhite, 1);
  }
  double iconSpace = 0;
  if (iconSprite != eng::kNoSprite) {
    const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(iconSprite);
    const double w = info ? info->width : 0;
    const double ox = info ? info->xorigin : 0, oy = info ? info->yorigin : 0;
    // Sprites are placed by their origin, so adding the scaled origin puts the icon's top left
    // corner 10 px inside the box.
    eng::DrawSpriteExt(iconSprite, iconIndex, left + kIconInset + ox * scale, top + kIconInset + oy * scale, scale, scale,
                       0, eng::kWhite, 1);
    iconSpace = w * scale + kInset;
  }
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetColor(kTitleColour);
  const double titleScale = kTitleScale * scale, textScale = kTextScale * scale;
  // The wrap width is in unscaled text units, hence the division: at scale 1 without an icon, (512
  // - 30) / 0.6 is about 803.
  const double titleWrap = (width - iconSpace - 2 * kInset) / titleScale;
  eng::DrawTextExtTransformed(left + iconSpace + kInset, top + 10, LineBreaks(title), -1, titleWrap, titleScale,
                              titleScale, 0);
  // Measured with the same wrapping as the drawn title, so the text starts below a title that runs
  // over several lines.
  const double titleHeight = eng::MeasureTextExt(LineBreaks(title), -1, titleWrap).height * titleScale;
  eng::DrawSetColor(kTextColour);
  eng::DrawTextExtTransformed(left + kInset, top + 5 + titleHeight, LineBreaks(text), kTextGap,
                              (width - 2 * kInset) / textScale, textScale, textScale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
}

void WidgetDialog::OnDestroy() {
  // The buttons are instances of their own and the dialog holds mere references, so without this
  // they would outlive it.
  for (const eng::Ref<MobileButton>& b : items) {
    if (MobileButton* button = b.get()) button->Destroy();
  }
}

void WidgetDialog::HashState(StateHasher& h) const {
  h.Text(ID);
  for (double v : {scale, fadeAlpha}) h.Value(v);
  h.Value(shake);
  h.Value(hide);
}

WidgetDialog& DialogCreate(const std::string& id, const std::string& title, const std::string& text,
                           eng::SpriteId icon) {
  const eng::View& view = eng::SceneView();
  WidgetDialog& dialog = eng::Create<WidgetDialog>(view.x + view.w / 2, view.y + view.h / 2);
  dialog.ID = id;
  dialog.title = UpperCaseAscii(title);
  dialog.text = UpperCaseAscii(text);
  dialog.iconSprite = icon;
  dialog.iconIndex = 0;
  MouseCursorUpdate(true);
  return dialog;
}

MobileButton& DialogAddButton(WidgetDialog& dialog, const std::string& mid, eng::SpriteId sheet, int frame,
                              const std::string& text, DialogCallback callback) {
  MobileButton& button = eng::Create<MobileButton>(dialog.x, dialog.y);
  button.mid = mid;
  button.iconSource = sheet;
  button.icon = frame;
  // Kept as given, unlike the upper-cased title and text: in the outfit dialog this is the id that
  // DialogButtonClicked passes on.
  button.text = text;
  button.activateOnHover = true;
  button.bg = false;
  // The callback holds a reference that is checked at the press, so a button pressed after its
  // dialog has gone does nothing.
  const eng::Ref<WidgetDialog> owner = dialog;
  button.clickCallback = callback ? std::move(callback) : [owner](MenuItem& pressed) {
    if (WidgetDialog* d = owner.get()) DialogButtonClicked(static_cast<MobileButton&>(pressed), *d);
  };
  dialog.items.emplace_back(button);
  return button;
}

void DialogButtonClicked(MobileButton& button, WidgetDialog& dialog) {
  Log("DialogButtonClicked: " + button.mid);
  if (button.mid == "cancel") {
    // The button stays on screen during the shake; without its callback a second press cannot open
    // another game-over menu.
    button.clickCallback = nullptr;
    if (dialog.ID == "skinUnlock" || dialog.ID == "revive") GameOverMenuCreate();
    if (dialog.ID == "gps") {
      if (Config* config = ConfigInstance()) {
        // Turning the sign-in down is counted and switches the automatic login off before the
        // settings are saved below.
        config->gpsAskTimes += 1;
        config->gpsAutoLogin = false;
      }
      GameOverMenuCreate();
      IniSaveGpsSettings();
    }
    dialog.ShakeAndHide(kCancelShake, kCancelHideIn);
  } else if (button.mid == "rewardSkin") {
    // The outfit comes with the finished video alone, and only one press asks for it.
    button.clickCallback = nullptr;
    // The button's text is the outfit id here. The dialog closes even when no video plays, and the
    // outfit then stays locked.
    AdsShowRewarded("skin", button.text);
    dialog.ShakeAndHide(kCancelShake, kCancelHideIn);
  } else if (button.mid == "revive") {
    button.clickCallback = nullptr;
    if (dialog.ID == "revive") AdsShowReviveAd();
    dialog.ShakeAndHide(kReviveShake, kReviveHideIn);
  }
}

namespace {
constexpr int kYesSheet = 221, kNoSheet = 219, kSignInSheet = 224, kReviveTop = 220, kServicesTop = 223;

WidgetDialog& TwoButtonDialog(const std::string& id, const std::string& title, const std::string& text, int top,
                              const char* yes, int yesSheet, const std::string& yesText, const char* no,
                              const char* noText) {
  WidgetDialog& dialog = DialogCreate(id, title, text);
  // A negative number means no picture on the top edge.
  dialog.topDecor = top < 0 ? eng::kNoSprite : Alias(top);
  // The accepting button starts out selected, so Enter works without an arrow key first.
  DialogAddButton(dialog, yes, Alias(yesSheet), 0, yesText).selected = true;
  DialogAddButton(dialog, no, Alias(kNoSheet), 1, noText);
  return dialog;
}
}  // namespace

WidgetDialog& DialogCreateRevive() {
  return TwoButtonDialog("revive", "Chance to revive!", "Watch an ad and continue this epic fight!", kReviveTop, "revive",
                         kYesSheet, "YES", "cancel", "NO");
}

WidgetDialog& DialogCreateSkinUnlock(const std::string& outfit) {
  // The outfit id goes in as the accepting button's text, where the rewardSkin case reads it. The
  // -1 leaves the picture to be set below.
  WidgetDialog& dialog = TwoButtonDialog("skinUnlock", "New outfit!", "Would you like to unlock this awesome outfit?", -1,
                                         "rewardSkin", kYesSheet, outfit, "cancel", "NO");
  dialog.baseHeight = kSkinBoxHeight;
  // An unknown outfit leaves the dialog without a picture.
  if (const SkinRecord* skin = SkinById(outfit)) dialog.topDecor = skin->base.sprite;
  dialog.topDecorIdx = kSkinDecorFrame;
  // A negative direction makes the horizontal scale negative, which mirrors the picture.
  dialog.topDecorDir = -1;
  dialog.topDecorX = kSkinDecorX;
  return dialog;
}

WidgetDialog& DialogCreateGPS() {
  return TwoButtonDialog("gps", "Earn achievements!",
                         "Sign in to Google Play Services to use achievements and leaderboards?", kServicesTop,
                         "gpslogin", kSignInSheet, "YES", "cancel", "NO");
}

WidgetDialog& DialogCreateTest() {
  return TwoButtonDialog("test", "Chance to revive!", "Watch an ad and continue your epic fight!", kReviveTop, "yes",
                         kYesSheet, "YES", "no", "NO");
}

// Null means there is nothing to promote, so a caller has to test the pointer before reading it.
const std::string* SkinToPromote() { return nullptr; }
