/*
 * Moves and draws a title logo that stays fixed to the view, in two stages that share yoff and
 * pigsb. The logo first eases down to its place; once it is less than a pixel away, the pig
 * appears and shrinks to its normal scale. Without animation both end values are set on each
 * frame.
 */
#include "frontend/logo.h"

#include <cmath>

#include "core/audio/sound.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"

namespace {
constexpr double kLeft = 32, kTop = 44;
constexpr double kDropShare = 0.15, kPopShrink = 0.07, kPopSound = 0.2;
}  // namespace

void Logo::OnCreate() { sprite = SpriteIfAny("logo"); }

void Logo::OnFrame() {
  if (animate) {
    if (!whooshPlayed) {
      whooshPlayed = true;
      PlaySound(sfx::kWhoosh);
    }
    // Each frame covers 15% of what is left, so from -128 the offset passes -1 on the 30th frame.
    yoff += (0 - yoff) * kDropShare;
    if (yoff > -1) drawpig = true;
    if (drawpig) {
      pigsb = std::max(0.0, pigsb - kPopShrink);
      // From 0.6 in steps of 0.07, the sixth step gives 0.18 and sounds the pop.
      if (pigsb < kPopSound && !popPlayed) {
        popPlayed = true;
        PlaySoundAtGain(sfx::kPunch1, 0.05);
      }
    }
  } else {
    yoff = 0;
    drawpig = true;
    pigsb = 0;
  }
  const Config* config = ConfigInstance();
  piga = 2 * std::sin((config ? config->step : 0) * 0.07);
  const eng::View& view = eng::SceneView();
  x = view.x + kLeft + xoff;
  y = view.y + kTop + yoff;
}

void Logo::OnDrawEnd() {
  if (sprite != eng::kNoSprite) eng::DrawSprite(sprite, 0, x, y);
  const eng::SpriteId pig = SpriteIfAny("sprite_logo_pig");
  if (!drawpig || pig == eng::kNoSprite) return;
  const double s = pigs + pigsb;
  eng::DrawSpriteExt(pig, 0, x + pigx, y + kPigDown, s, s, piga, eng::kWhite, 1);
}

void ShowLogo(bool animate) {
  if (eng::Exists<Logo>()) return;
  eng::Create<Logo>(9999, 0).animate = animate;
}
