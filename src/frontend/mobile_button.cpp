/*
 * Runs the touch buttons: one starts small, gets its icon from its action id a frame later, then
 * swells to its target size while it slides to a place anchored to the view. Once its wait is
 * over, OnFrame handles the Enter shortcut, the departure, the alignment and the size in that
 * order, and the scale it leaves serves both the drawing and the touch test. Setting hide sends a
 * button back to its starting offsets, where it destroys itself. The Ui functions fill in the
 * anchor fields that UiHookAlign eases frame by frame.
 */
#include <cmath>

#include "combat/pig/player.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "core/text/translation.h"
#include "engine/keys.h"
#include "engine/math.h"
#include "frontend/game_over_menu.h"
#include "frontend/interface_props.h"
#include "frontend/menu_dispatch.h"

namespace {
constexpr double kShrink = 0.05, kGrow = 0.1, kPulse = 0.05, kEnterBump = 0.5;
constexpr int kEnterPressIn = 10;
constexpr double kTextScale = 0.5, kTitleScale = 0.4, kTitleBelow = 64, kTextLift = 2, kOffAlpha = 0.5;
constexpr double kIconPulse = 2;
constexpr eng::Color kTextColour{93, 109, 126};
constexpr eng::Color kYellow{255, 255, 0};
constexpr double kFront = -10000;

double Sin01() {
  const Config* config = ConfigInstance();
  return config ? config->sin01 : 0;
}

// What a button's action id gives it when its icon is applied.
struct IconRow {
  const char* mid;
  int icon;             // -2 keeps the icon
  double targetScale;   // 0 keeps the target scale
  const char* picture;  // the button's picture in place of the disc, or null
  double iconScale;     // 0 keeps it
};
constexpr int kKeep = -2;
// An icon of -1 draws none, so tiktok shows only its picture and language only its disc and text.
constexpr IconRow kIconRows[] = {
    {"back", 2, 0.9, nullptr, 0},       {"skinAd", 17, 0, nullptr, 0},     {"gameSelect", 0, 1, nullptr, 0},
    {"shot", 8, 0.8, nullptr, 0},       {"shareshot", 7, 0.8, nullptr, 0}, {"restart", 1, 0.8, nullptr, 0},
    {"tutorial", 3, 0.8, nullptr, 0},   {"exit", 2, 0.7, nullptr, 0},      {"tiktok", -1, 1, "sprite_icon_tiktok", 0},
    {"musictoggle", 9, 0.7, "sprite_pig_damage_bg", 0.8}, {"soundtoggle", 10, 0.7, "sprite_pig_damage_bg", 0.8},
    {"familySafe", 14, 0.7, "sprite_pig_damage_bg", 0.7}, {"language", -1, 0.7, "sprite_pig_damage_bg", 0.7},
    {"rate", 13, 0.8, nullptr, 0},
};
}  // namespace

MobileButton::MobileButton() {
  scale = 0.1;
  activateOnHover = false;
  depth = kFront;
  // Creators set mid after the button exists, so the icon is chosen by a timer and not in
  // OnCreate.
  timer[kTimerIcon] = 1;
}

void MobileButton::OnCreate() {
  MenuItem::OnCreate();
  iconSource = SpriteIfAny("sprite_mobile_buttons");
  SetSprite(SpriteIfAny("sprite_mobile_button_bg"));
  xscale = yscale = scale;
}

// Runs again whenever the icon timer is armed; fields that a row leaves alone keep what the
// previous action id gave them.
void MobileButton::ApplyIcon() {
  visible = true;
  if (mid == "start" || mid == "resume") {
    icon = eng::Exists<GameOverMenu>() ? 1 : 0;
    targetScale = 1;
  }
  for (const IconRow& row : kIconRows) {
    if (mid != row.mid) continue;
    if (row.icon != kKeep) icon = row.icon;
    if (row.targetScale > 0) targetScale = row.targetScale;
    if (row.picture) SetSprite(SpriteIfAny(row.picture));
    if (row.iconScale > 0) iconScale = row.iconScale;
  }
  if (mid == "exit") bg = false;
  if (mid == "familySafe") {
    iconBlend = kYellow;
    const Config* config = ConfigInstance();
    on = config && config->familySafe;
  }
  if (mid == "language") textOnly = true;
  xscale = yscale = scale;
}

void MobileButton::OnTimer(int index) {
  if (index == kTimerIcon) ApplyIcon();
  if (index == kTimerEnterPress) MenuToggletItem(menu.get(), *this, 1);
}

void MobileButton::OnFrame() {
  // The wait holds back everything below, the alignment and its delay included, so a wait of 30
  // and a delay of 10 add up.
  if (wait > 0) {
    --wait;
    return;
  }
  const eng::InputState& input = eng::Input();
  if (activateWithEnter && !ignore && (input.KeyPressed(eng::key::Enter) || input.KeyPressed(eng::key::Space))) {
    // ignore keeps a second press from arming the timer again; the toggle itself follows ten
    // frames later, while the bump shrinks.
    ignore = true;
    baseScale += kEnterBump;
    timer[kTimerEnterPress] = kEnterPressIn;
  }
  if (hide) {
    txoff = xoffa;
    tyoff = yoffa;
    // The ease only nears its goal, so rounded offsets decide arrival: at a speed of 0.15 a button
    // 256 pixels away gets there after 39 steps. A button whose start and resting offsets are
    // equal goes at once.
    if (std::round(xoff) == std::round(xoffa) && std::round(yoff) == std::round(yoffa)) {
      Destroy();
      return;
    }
  }
  if (hooked) UiHookAlign(*this);
  scale = baseScale;
  bounce = selected;
  // The size moves in steps around a dead band: from 0.1 toward 0.9 it grows by 0.1 for eight
  // frames, and from 1.4 it sinks by 0.05 for ten. kEpsilon keeps rounding errors from dropping a
  // step, and the pulse runs only inside the band.
  if (baseScale >= targetScale + kShrink - eng::kEpsilon) {
    baseScale -= scaleInc / 2;
  } else if (baseScale <= targetScale - kGrow + eng::kEpsilon) {
    baseScale += scaleInc;
  } else if (bounce && enabled) {
    scale = baseScale + Sin01() * bounceScale;
  }
  xscale = yscale = scale;
  if (options) icon = actopt;
}

// Touch buttons keep the place their anchoring, HUD, popup or dialog gives them.
void MobileButton::OnEndFrame() { calculated = true; }

// Tests a circle, even when the disc isn't drawn, as the sprite still sets the size. A sprite 128
// wide without a circle mask, at scale 0.7, is hit up to 44.8 pixels from the button's place.
bool MobileButton::PointerOver(double px, double py) const {
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(sprite);
  if (!info) return false;
  const double radius = info->mask.kind == eng::Mask::Kind::Circle ? info->mask.radius : info->width / 2.0;
  return eng::PointDistance(x, y, px, py) <= radius * std::abs(xscale);
}

void MobileButton::DrawButton() {
  if (!draw) return;
  if (bg) eng::DrawSpriteExt(sprite, 0, x, y, xscale, yscale, angle, blend, alpha);
  if (icon != -1) {
    eng::DrawSpriteExt(iconSource, icon, x, y, xscale * iconScale, yscale * iconScale, angle, iconBlend,
                       alpha * (on ? 1 : kOffAlpha));
  }
  if (!textOnly && !showTitle) return;
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetAlpha(alpha);
  if (textOnly) {
    eng::DrawSetVAlign(eng::VAlign::Middle);
    eng::DrawSetColor(kTextColour);
    eng::DrawTextTransformed(x, y + kTextLift, MenuShownText(text), kTextScale, kTextScale, 0);
  } else {
    eng::DrawSetVAlign(eng::VAlign::Top);
    eng::DrawSetColor(eng::kWhite);
    eng::DrawTextTransformed(x, y + kTitleBelow * xscale, MenuShownText(text), kTitleScale, kTitleScale, 0);
  }
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void MobileButton::OnDrawEnd() { DrawButton(); }

void MobileButton::HashState(StateHasher& h) const {
  h.Text(mid);
  for (double v : {scale, baseScale, targetScale, xoff, yoff, txoff, tyoff}) h.Value(v);
  for (bool v : {enabled, selected, hide, on, keepAlive, ignore, hooked, draw}) h.Value(v);
  for (int v : {icon, wait, delay}) h.Value(v);
}

void BuyButton::OnCreate() {
  MobileButton::OnCreate();
  bg = false;
  icon = 0;
  iconSource = SpriteIfAny("video_icon");
}

void BuyButton::OnFrame() {
  MobileButton::OnFrame();
  if (Destroyed()) return;
  eng::Instance* over = parent.get();
  if (!over) {
    Destroy();
    return;
  }
  x = over->x;
  y = over->y - offset;
  bool chosen = false, preview = false;
  if (const auto* pig = eng::IsA<Player>(*over) ? static_cast<const Player*>(over) : nullptr) {
    chosen = pig->selected;
    preview = pig->skinPreview;
  } else if (eng::IsA<MenuItem>(*over)) {
    const auto& item = static_cast<const MenuItem&>(*over);
    chosen = item.selected;
    preview = item.locked;
  }
  // Takes effect in the next base step: 0.8 reaches 1 in two frames of growth and comes back in
  // four of shrinking.
  targetScale = chosen ? 1 : 0.8;
  visible = chosen && preview;
}

void BuyButton::OnDrawEnd() {
  eng::DrawSpriteExt(iconSource, icon, x, y + Sin01() * kIconPulse, xscale, yscale, 0, eng::kWhite, 1);
}

// Start, goal and current offset are all the same, so the button doesn't slide; hx and hy are
// worked out later by UiHookAlign.
void UiSetupHook(MobileButton& button, int hhook, double xoff, int vhook, double yoff) {
  button.hooked = true;
  button.visible = false;
  button.hide = false;
  button.lerpSpd = 0.15;
  button.delay = 0;
  button.hhook = hhook;
  button.vhook = vhook;
  button.xoffa = button.xoffb = button.xoff = button.txoff = xoff;
  button.yoffa = button.yoffb = button.yoff = button.tyoff = yoff;
  button.hx = button.hy = 0;
}

void UiSetupEntryAnim(MobileButton& button, int hhook, double xStart, double xEnd, int vhook, double yStart,
                      double yEnd, int delay, double speed) {
  // Comes first because it resets the delay, the speed and all offsets; xoffa and yoffa keep the
  // start, which is where a hidden button returns to.
  UiSetupHook(button, hhook, xStart, vhook, yStart);
  button.xoffb = button.txoff = xEnd;
  button.yoffb = button.tyoff = yEnd;
  button.delay = delay;
  button.lerpSpd = speed;
}

bool UiHookAlign(MobileButton& button) {
  if (button.delay > 0) {
    --button.delay;
    button.visible = false;
    return false;
  }
  button.visible = true;
  const eng::View& view = eng::SceneView();
  const double edges[] = {0, 0.5, 1};
  button.hx = view.x + view.w * edges[std::clamp(button.hhook, 0, 2)];
  button.hy = view.y + view.h * edges[std::clamp(button.vhook, 0, 2)];
  button.xoff += (button.txoff - button.xoff) * button.lerpSpd;
  button.yoff += (button.tyoff - button.yoff) * button.lerpSpd;
  // Offsets from the right edge count inward, those from the bottom downward: in a view 1280 wide
  // that begins at 0, offset 92 gives x 1188, while a bottom offset of -128 lies above the edge.
  button.x = button.hhook == 2 ? button.hx - button.xoff : button.hx + button.xoff;
  button.y = button.hy + button.yoff;
  return true;
}

void MobileButtonTransform(const std::string& from, const std::string& to, const std::string& cid) {
  eng::ForEach<MobileButton>([&](MobileButton& button) {
    if (button.mid != from) return;
    button.mid = to;
    button.cid = cid;
    button.baseScale += 0.4;  // a pop that eases back
    // Has ApplyIcon run for the new id; without it the old icon would stay.
    button.timer[MobileButton::kTimerIcon] = 1;
  });
}
