/*
 * Shows the splash picture while the game starts and moves on to the start room once the config
 * reports that loading is done. From then on time, a pad button, a click or a key can end the
 * wait, tested in that order on each frame. The same object also serves the exit room, where it
 * only counts down and ends the game. Drawing is separate: it waits for a timer, then fades and
 * slides the pictures in.
 */
#include "frontend/loading_axes.h"

#include <cmath>

#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/input/input_pad.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "core/text/translation.h"
#include "frontend/ads.h"

namespace {
constexpr double kArtScale = 0.8;
// Resting heights relative to the view's centre, and the share of the remaining way covered per
// draw.
constexpr double kLogoRest = 50, kIconRest = -100, kLogoShare = 0.15, kIconShare = 0.125;
constexpr double kHoverReach = 100, kHoverGrow = 0.1;
constexpr double kPromptAbove = 16, kPromptScale = 0.4;
constexpr const char *kIconArt = "sprite_splash_icon", *kLogoArt = "sprite_splash_logo",
                     *kPlayArt = "sprite_button_play_splash";

bool StartupDone() {
  const Config* config = ConfigInstance();
  return config && config->loaded;
}
}  // namespace

void LoadingAxes::OnCreate() {
  const Config* config = ConfigInstance();
  // In a browser the screen does not leave by itself; it waits for a press.
  requireClick = config && config->browser;
  timer[kTimerShow] = kShowAfter;
  // Shown a few frames in: rasterised meanwhile, ahead of the next scene's pictures.
  eng::TheWorld().backend().renderer().PrefetchArt({SpriteIfAny(kIconArt), SpriteIfAny(kLogoArt), SpriteIfAny(kPlayArt)});
}

void LoadingAxes::OnTimer(int index) {
  if (index == kTimerShow) draw = true;
}

void LoadingAxes::LoadedOnce() {
  // OnFrame calls this on each frame after loading, so the flag lets the portal be told only once.
  if (loadedTriggered) return;
  loadedTriggered = true;
  if (Release(kReleaseZuvo)) {
    PortalBridge().LoadingProgress(1);
    PortalBridge().LoadingFinished();
  }
}

bool LoadingAxes::PadPressed() const {
  using eng::PadButton;
  // Only face and shoulder buttons count as a press here.
  for (PadButton b : {PadButton::Face1, PadButton::Face2, PadButton::Face3, PadButton::Face4, PadButton::ShoulderL,
                      PadButton::ShoulderR}) {
    if (GamePadPressed(*this, b)) return true;
  }
  return false;
}

bool LoadingAxes::KeyPressed() const {
  for (int key : eng::Input().snapshot().keysPressed)
    if (key != eng::key::Escape) return true;
  return false;
}

bool LoadingAxes::Clicked() const {
  const eng::InputState& input = eng::Input();
  return input.MousePressed(eng::MouseButton::Left) || input.TouchDevice(0).pressed;
}

void LoadingAxes::OnFrame() {
  ++step;
  // Handled before the startup test, so the exit countdown runs even if loading has not finished.
  if (SceneIs(kRoomExit)) {
    if (--exitTimer <= 0) eng::EndGame();
    return;
  }
  if (!StartupDone()) return;
  LoadedOnce();
  text = _s("info_tap_anything");
  // The steps counted before loading finished are included, so after a long load the screen may
  // leave at once.
  if (step > bonusDuration && !requireClick) {
    eng::GotoScene(kRoomStart);
    return;
  }
  // The Zuvo edition ignores the pad here and leaves by click, key or time.
  if (!Release(kReleaseZuvo) && PadPressed()) {
    eng::GotoScene(kRoomStart);
    return;
  }
  if (Clicked() && SceneIs(kRoomSplash)) {
    // The flag keeps the event to one report, even if more clicks arrive before the room changes.
    if (!adFired) {
      adFired = true;
      if (!IsDevMode()) ZuvoEvent("mainMenuOpen");
    }
    eng::GotoScene(kRoomStart);
    return;
  }
  if (KeyPressed()) eng::GotoScene(kRoomStart);
}

void LoadingAxes::OnDrawEnd() {
  if (!draw) return;
  alpha = std::min(1.0, alpha + 0.1);
  // Each draw closes 15 percent of the gap: 100 away becomes 85, then 72.25, so the logo slows as
  // it settles.
  logoOffset += (kLogoRest - logoOffset) * kLogoShare;
  iconOffset += (kIconRest - iconOffset) * kIconShare;
  const Config* config = ConfigInstance();
  const double sin01 = config ? config->sin01 : 0;
  const eng::View& view = eng::SceneView();
  const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
  // An alpha still below zero draws as fully transparent.
  const double a = std::max(0.0, alpha);
  if (const eng::SpriteId icon = SpriteIfAny(kIconArt); icon != eng::kNoSprite)
    eng::DrawSpriteExt(icon, 0, cx, cy + iconOffset + sin01 * 4, kArtScale, kArtScale, 0, eng::kWhite, a);
  if (const eng::SpriteId logo = SpriteIfAny(kLogoArt); logo != eng::kNoSprite)
    eng::DrawSpriteExt(logo, 0, cx, cy + logoOffset + sin01 * 2, kArtScale, kArtScale, 0, eng::kWhite, a);
  if (const eng::SpriteId play = SpriteIfAny(kPlayArt); play != eng::kNoSprite) {
    const eng::InputState& input = eng::Input();
    // The pointer counts as near within a circle of 100 around the button, whatever the picture's
    // shape.
    const bool near = std::hypot(input.MouseX() - x, input.MouseY() - y) < kHoverReach;
    const double s = 1 + sin01 * 0.05 + (near ? kHoverGrow : 0);
    eng::DrawSpriteExt(play, 0, x, y, s, s, sin01 * 5, eng::kWhite, a);
  }
  // OnFrame fills the text after loading, so the prompt follows the end of startup.
  if (text.empty()) return;
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawSetColor(eng::kWhite);
  // The sine is mapped to 0 up to 1, so the prompt fades fully out and in; at 0.05 per step one
  // cycle takes about 126 steps. The alpha is put back to 1 afterwards so that later drawing is
  // not dimmed.
  eng::DrawSetAlpha(a * (0.5 + 0.5 * std::sin((config ? config->step : 0) * 0.05)));
  eng::DrawTextTransformed(x, view.y + view.h - kPromptAbove, UpperCaseAscii(text), kPromptScale, kPromptScale, 0);
  eng::DrawSetAlpha(1);
}
