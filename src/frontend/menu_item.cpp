/*
 * Runs a menu item's frame: pointer first, then measure and place, then drawing. The begin-frame
 * step compares the pointer with the box left by the last measure and turns changes and presses
 * into hover state or a dispatch. The end-frame step rebuilds the label with its current choice,
 * sizes the box from it and puts the item at its base position, shaken if need be. Drawing then
 * uses that label and box, so a changed choice shows without further calls.
 */
#include "frontend/menu_item.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound.h"
#include "core/helpers/helpers_text.h"
#include "core/startup/config.h"
#include "frontend/menu_dispatch.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"

namespace {
constexpr int kHoverShake = 10;

eng::FontId MenuFont() {
  const Config* config = ConfigInstance();
  return config ? config->mainFont : 0;
}
}  // namespace

std::string MenuShownText(const std::string& text) {
  std::string shown = UpperCaseAscii(text);
  std::replace(shown.begin(), shown.end(), '#', '\n');
  return shown;
}

MenuItem::MenuItem() { visible = false; }

void MenuItem::OnCreate() {
  basex = x;
  basey = y;
}

const OptionRecord* MenuItem::Option() const {
  if (!optionList || option < 0 || option >= static_cast<int>(optionList->size())) return nullptr;
  // The pointer leads into the item's own list, so adding a record can make it invalid.
  return &(*optionList)[option];
}

std::string MenuItem::LabelWithChoice() {
  const std::string label = UpperCaseAscii(text);
  if (options) {
    if (actopt < 0 || actopt >= static_cast<int>(options->size())) return label;
    return label + ": " + UpperCaseAscii((*options)[actopt]);
  }
  if (optionList) {
    const bool inside = actopt >= 0 && actopt < static_cast<int>(optionList->size());
    // Brings option back in line with actopt on each measure of a text item. Kinds whose Measure
    // doesn't build this label depend on the selecting functions to set both.
    option = inside ? actopt : -1;
    if (!inside) return label;
    return label + ": \u2039 " + UpperCaseAscii((*optionList)[actopt].title) + " \u203a";
  }
  return label;
}

eng::TextSize MenuItem::MeasureOnce(const std::string& shown, eng::FontId font) {
  // Text is measured at scale 1 and the scale applied later, so a change of scale alone needs no
  // new measure.
  if (measured_.font != font || measured_.text != shown) {
    eng::DrawSetFont(font);
    measured_.size = eng::MeasureText(shown);
    measured_.text = shown;
    measured_.font = font;
  }
  return measured_.size;
}

void MenuItem::Measure() {
  fullText = LabelWithChoice();
  const eng::TextSize size = MeasureOnce(MenuShownText(fullText), MenuFont());
  // At scale 1 and without an icon, a text of 100 by 25 gives ww 110, hh 23 and a layout height of
  // 27.
  ww = size.width * scale + 10 + iconSize;
  hh = (size.height - 5) * scale + 3;
  width = ww;
  height = hh + 2 * ypadd;
  midx = x + width / 2;
  xpadd = 6;
  ypadd = 2;
}

bool MenuItem::PointerOver(double px, double py) const {
  // The same 10 px margins are used for the highlight in DrawPlain; change both together, or the
  // lit box and the sensitive box differ.
  return px >= x - 10 && px <= x + ww + 10 && py >= y && py <= y + hh;
}

void MenuItem::Place() {
  calculated = true;
  // Counting down first means a hover's 10 becomes 9, which bounds the jitter at ceil(4.5) - 1 = 4
  // px; the frame that reaches 0 rests at the base again.
  if (shake > 0) --shake;
  if (shake != 0) {
    // Whole numbers below shake / 2, so the jitter only goes right and down.
    const int most = static_cast<int>(std::ceil(shake / 2.0)) - 1;
    x = basex + static_cast<double>(eng::IRandom(most));
    y = basey + static_cast<double>(eng::IRandom(most));
  } else {
    x = basex;
    y = basey;
  }
}

void MenuItem::OnEndFrame() {
  Measure();
  if (PlacedByLayout()) Place();
}

void MenuItem::OnBeginFrame() {
  const eng::InputState& input = eng::Input();
  const double px = input.MouseX(), py = input.MouseY();
  const bool inside = PointerOver(px, py);
  // Only a change counts, so entering sounds and shakes once per visit, also when the item itself
  // moves under a resting pointer.
  if (inside != pointerInside_) {
    pointerInside_ = inside;
    if (inside) {
      PointerEnter();
    } else {
      PointerLeave();
    }
  }
  if (!inside) return;
  for (eng::MouseButton b : input.snapshot().mousePressed) {
    // An earlier press in this same frame may have ended the item, so this is asked before each
    // one.
    if (!Live()) return;
    if (b == eng::MouseButton::Left) PointerPressLeft(px);
    if (b == eng::MouseButton::Right) PointerPressRight();
  }
}

void MenuItem::PointerPressLeft(double px) {
  if (!visible) return;
  const int change = splitSides && px < midx ? -1 : 1;
  MenuToggletItem(menu.get(), *this, change);
}

void MenuItem::PointerPressRight() { MenuToggletItem(menu.get(), *this, -1); }

void MenuItem::PointerEnter() {
  if (activateOnHover) {
    if (Menu* screen = menu.get()) {
      // Hovering moves the highlight here from the screen's other items, except those that hold it
      // with activeLock.
      for (MenuItem* item : screen->LiveItems())
        if (item->active && !item->activeLock) item->active = false;
      eng::ForEach<MobileButton>([screen](MobileButton& button) {
        if (button.menu.get() == screen) button.selected = false;
      });
    }
    selected = true;
    active = true;
  }
  PlaySound(sfx::kMenuClick);
  hovered = true;
  shake = kHoverShake;
}

void MenuItem::PointerLeave() {
  hovered = false;
  if (deactivateOnLeave) active = false;
}

void MenuItem::DrawPlain() {
  if (!visible) return;
  if (active || hovered) {
    eng::DrawSetColor(eng::kBlack);
    eng::DrawSetAlpha(0.3);
    eng::DrawRect(x - 10, y, x + ww + 10, y + hh);
  }
  double textX = x + xpadd;
  if (icon != eng::kNoSprite) {
    eng::DrawSpriteExt(icon, 0, x + xpadd, y + hh / 2, -1, 1, 0, eng::kWhite, 1);
    textX += iconSize;
  }
  const std::string shown = MenuShownText(fullText);
  eng::DrawSetFont(MenuFont());
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetColor(eng::kBlack);
  // The half-transparent black copy, 2 px right and down, is the shadow and has to be drawn before
  // the white text.
  eng::DrawSetAlpha(0.5);
  eng::DrawTextTransformed(textX + 2, y + 2 + ypadd, shown, scale, scale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(textX, y + ypadd, shown, scale, scale, 0);
}

void MenuItem::OnDrawEnd() { DrawPlain(); }
