#include "frontend/loading_axes.h"

#include <cmath>

#include "core/helpers/sprite_lookup.h"
#include "core/input/input_pad.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/text/translation.h"

bool LoadingAxes::AnyInput() const {
  const eng::InputState& input = eng::Input();
  if (input.MousePressed(eng::MouseButton::Left) || input.TouchDevice(0).pressed) return true;
  for (int key : input.snapshot().keysPressed)
    if (key != eng::key::Escape) return true;
  if (Release(kReleaseZuvo)) return false;
  using eng::PadButton;
  for (PadButton b : {PadButton::Face1, PadButton::Face2, PadButton::Face3, PadButton::Face4, PadButton::ShoulderL,
                      PadButton::ShoulderR}) {
    if (GamePadPressed(*this, b)) return true;
  }
  return false;
}

void LoadingAxes::OnFrame() {
  ++age;
  spin -= 3 + std::sin(age * 0.05);
  const Config* config = ConfigInstance();
  if (!config || !config->loaded) return;
  const bool waitedEnough = age >= kWaitFrames && !config->browser;
  if (endsGame) {
    if (age >= kWaitFrames) eng::EndGame();
    return;
  }
  if (waitedEnough || AnyInput()) eng::GotoScene(kRoomStart);
}

// The turning axe while loading; the tap prompt once ready.
void LoadingAxes::OnDraw() {
  const Config* config = ConfigInstance();
  const eng::SpriteId axe = SpriteIfAny("loading_axes");
  if (axe != eng::kNoSprite) eng::DrawSpriteExt(axe, 0, x, y - 64, 0.75, 0.75, spin, eng::kWhite, 1);
  if (!config || !config->loaded || endsGame) return;
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawSetFont(config->mainFont);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawText(x, y, _s("info_tap_anything"));
}
