/*
 * Keeps and draws the figures shown during a fight. The frame update runs the hit flash and the
 * wolf-head bump down to rest and derives the score text and face frame; the screen drawing then
 * shows them, using the view's width to place what belongs on the right. Drawing also changes
 * state: it sets the pause button's action and position, and notices when the kills reach the best
 * score. The drawing helpers share font, colour and alignment, so their order matters.
 */
#include "frontend/game_ui.h"

#include <algorithm>
#include <cmath>

#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "engine/math.h"
#include "flow/game_flow.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"
#include "progress/stats_manager.h"

namespace {
constexpr double kFaceX = 64, kFaceY = 64;
// Insets count leftwards from the right edge of the screen.
constexpr double kCounterInset = 64, kCounterTextInset = 134, kShadow = 3;
constexpr double kButtonInset = 32, kButtonCreateInset = 64, kButtonScale = 0.9;
constexpr double kBarX = 100, kBitsX = 114, kBitGap = 5;
constexpr double kBestInset = 40, kBestY = 139, kBestScale = 0.6, kBestStarGap = 20, kBestStarScale = 0.4;
constexpr double kStarGap = 28, kStarBase = 0.05, kStarBump = 0.8;
constexpr double kNewBestGain = 0.1;
constexpr int kDeadFace = 5, kLowestFace = 4;
constexpr eng::Color kShadowGrey{64, 64, 64};

const StatsManager* Stats() { return eng::First<StatsManager>(); }
}  // namespace

void GameUI::OnCreate() {
  // Fixed here, so later changes of maxHp do not alter the divisor.
  sixth = (maxHp + 1) / 6;
  // The hundred-wolves best is a time and cannot be compared with a kill count.
  compareScore = !GameModeIs(kModeHundredWolves);
  if (!Mobile()) return;
  const eng::View& view = eng::SceneView();
  MobileButton& pause = eng::Create<MobileButton>(view.x + view.w - kButtonCreateInset, view.y + kButtonCreateInset);
  pause.mid = kButtonPause;
  pause.bg = false;
  pause.icon = 1;
  pause.keepAlive = true;
  button = pause;
}

void GameUI::PlaceButton() {
  MobileButton* pause = button.get();
  // While the game is paused the button keeps its last action. Otherwise it pauses as long as the
  // pig lives and exits once the hit points are gone.
  if (!pause || global.pause) return;
  pause->draw = false;
  pause->mid = hp > 0 ? kButtonPause : kButtonExit;
  pause->icon = hp > 0 ? 1 : 0;
}

// Restarts the flash from full strength, even when an earlier one is still fading.
void GameUI::OnTimer(int index) {
  if (index != kTimerFlash) return;
  gotDmg = true;
  alpha = startAlpha;
  scale = bumpScale;
}

void GameUI::OnFrame() {
  if (gotDmg) {
    // Both values must come to rest before the flash ends. With the defaults alpha needs seven
    // steps from 1 to 0.3 and scale four from 1.2 to 1, so the eighth update clears the flag. The
    // epsilon absorbs rounding from the repeated subtraction, and the exact end values are then
    // set.
    if (alpha <= endAlpha + eng::kEpsilon && scale <= 1 + eng::kEpsilon) {
      alpha = endAlpha;
      scale = 1;
      gotDmg = false;
    } else {
      if (alpha > endAlpha + eng::kEpsilon) alpha -= alphaDec;
      if (scale > 1 + eng::kEpsilon) scale -= scaleDec;
    }
  }
  scoreString = std::to_string(static_cast<long long>(global.kills));
  if (wolfScale > 1 + eng::kEpsilon) wolfScale = std::max(1.0, wolfScale - scaleDec);
  dmgIdx = FaceFrame();
}

int GameUI::FaceFrame() const {
  // With a single hit point the formula would give a healthy face, so the most battered living one
  // is fixed.
  if (maxHp <= 1) return kLowestFace;
  // With 10 hit points the divisor is 11 / 6, about 1.83: full health gives 0, 5 left gives 2 and
  // 1 left gives 4.
  return static_cast<int>(std::floor((maxHp - hp) / sixth));
}

void GameUI::OnDrawScreen() {
  // Stands before the visibility test so that the button's action still follows the hit points
  // when the HUD is turned off.
  PlaceButton();
  if (!drawHealth) return;
  const double width = eng::SceneView().w;
  DrawKillCounter(width);
  DrawBest(width);
  DrawHealth();
  const eng::SpriteId disc = SpriteIfAny("sprite_pig_damage_bg");
  eng::DrawSpriteExt(disc, 0, kFaceX, kFaceY, scale, scale, 0, eng::kWhite, 1);
  if (gotDmg) eng::DrawSpriteExt(disc, 1, kFaceX, kFaceY, scale, scale, 0, eng::kWhite, alpha);
  eng::DrawSpriteExt(SpriteIfAny("sprite_pig_damage"), hp <= 0 ? kDeadFace : dmgIdx, kFaceX, kFaceY, scale, scale, 0,
                     eng::kWhite, 1);
}

void GameUI::DrawKillCounter(double width) {
  eng::DrawSprite(SpriteIfAny("sprite_pig_damage_bg"), 0, width - kCounterInset, kFaceY);
  eng::DrawSpriteExt(SpriteIfAny("sprite_dead_head"), 0, width - kCounterInset, kFaceY, -wolfScale, wolfScale, 0,
                     eng::kWhite, 1);
  if (MobileButton* pause = button.get()) {
    const eng::View& view = eng::SceneView();
    // The button lives in world coordinates and needs the view's origin added, while its icon is
    // drawn in screen coordinates without it.
    pause->x = view.x + view.w - kButtonInset;
    pause->y = view.y + kButtonInset;
    eng::DrawSpriteExt(SpriteIfAny("sprite_system_buttons"), pause->icon, width - kButtonInset, kButtonInset,
                       kButtonScale, kButtonScale, 0, eng::kWhite, 1);
  }
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Right);
  eng::DrawSetVAlign(eng::VAlign::Middle);
  eng::DrawSetAlpha(1);
  eng::DrawSetColor(kShadowGrey);
  eng::DrawText(width - kCounterTextInset + kShadow, kFaceY + kShadow, scoreString);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawText(width - kCounterTextInset, kFaceY, scoreString);
}

// Relies on DrawKillCounter having just set the font and the white colour, for both the text and
// its measured width.
void GameUI::DrawBest(double width) {
  const eng::SpriteId star = SpriteIfAny("sprite_new_star");
  if (scoreReached) {
    const double textWidth = eng::MeasureText(scoreString).width;
    // At rest the star has scale 0.85, and it swells with the wolf head on a kill.
    const double starScale = kStarBase + wolfScale * kStarBump;
    eng::DrawSpriteExt(star, 0, width - kCounterTextInset - textWidth - kStarGap, kFaceY, starScale, starScale, 0,
                       eng::kWhite, 1);
  } else if (const StatsManager* stats = Stats(); stats && stats->bestCurrent > 0 && !eng::Exists<Menu>()) {
    eng::DrawSetVAlign(eng::VAlign::Middle);
    eng::DrawSetHAlign(eng::HAlign::Right);
    eng::DrawTextTransformed(width - kBestInset, kBestY, stats->bestCurrentStr, kBestScale, kBestScale, 0);
    // The measured width is unscaled, so it is multiplied by the text's scale to put the star just
    // left of it.
    const double textWidth = eng::MeasureText(stats->bestCurrentStr).width * kBestScale;
    eng::DrawSpriteExt(star, 0, width - kBestInset - textWidth - kBestStarGap, kBestY, kBestStarScale,
                       kBestStarScale, 0, eng::kWhite, 1);
    // Equalling the best is enough. Once the flag is set the first branch takes over, so the
    // fanfare plays once; the test runs only while a best above 0 is on show and no menu exists.
    if (compareScore && global.kills >= stats->bestCurrent) {
      scoreReached = true;
      PlaySoundAtGain(sfx::kFanfare, kNewBestGain);
    }
  }
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void GameUI::DrawHealth() {
  if (maxHp <= 1) return;
  eng::DrawSprite(SpriteIfAny("sprite_pig_bacon_bg"), 0, kBarX, kFaceY);
  if (hp <= 0 || GameModeIs(kModeOneHp)) return;
  const eng::SpriteId bit = SpriteIfAny("sprite_pig_bacon_bit");
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(bit);
  // Without picture information the bits are still spaced, by the gap alone.
  const double step = (info ? info->width : 0) + kBitGap;
  // Only whole hit points get a bit: 2.5 draws two.
  for (int i = 0; i < static_cast<int>(hp); ++i) eng::DrawSprite(bit, 0, kBitsX + i * step, kFaceY);
}

void GameUI::HashState(StateHasher& h) const {
  for (double v : {maxHp, hp, sixth, alpha, scale, wolfScale}) h.Value(v);
  for (bool v : {gotDmg, scoreReached, compareScore, drawHealth}) h.Value(v);
  h.Value(dmgIdx);
  h.Text(scoreString);
}
