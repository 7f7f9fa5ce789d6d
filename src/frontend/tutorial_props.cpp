/*
 * Runs the tutorial's aids: balloons to strike, a tilted controls picture with a caption on
 * mobile, and a hand that acts out taps and swipes. Each is an instance that animates itself from
 * its own counters in OnFrame, and the picture and the hand are placed from the scene view anew so
 * that they follow it. A balloon's end, by strike or by timeout, goes through Target::OnDestroy,
 * which sets the SpawnControl timer that takes the tutorial on. Hands are made with
 * TutorialThumbCreate and end by a fitting press, by their timer, or when a newer hand replaces
 * them.
 */
#include "frontend/tutorial_props.h"

#include <cmath>

#include "combat/pig/player.h"
#include "combat/pig/player_strike.h"
#include "core/audio/sound.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/text/translation.h"
#include "engine/math.h"
#include "flow/spawn_control.h"
#include "progress/fight_stats.h"

namespace {
// Balloons.
constexpr double kGrow = 0.1, kBobSpeed = 0.05, kBobDrift = 0.5, kBobTilt = 5;
constexpr int kBalloonFrames = 4, kStepRange = 360;
constexpr int kConfettiBack = 24, kConfettiFront = 8, kTutorialStepIn = 5;
constexpr double kPopGain = 0.2;
// The controls picture.
constexpr double kBannerInset = 256, kBannerHidden = 128, kBannerGone = 125, kBannerCityTarget = -40;
constexpr double kBannerEase = 0.04, kBannerHideEase = 0.06, kBannerTilt = -10, kBannerWobble = 2;
constexpr double kCaptionScale = 0.5, kCaptionWrap = 1024, kCaptionAbove = 20, kCaptionShadow = 2,
                 kCaptionShadowAlpha = 0.3;
constexpr int kSecondPictureMobile = 233, kSecondPicture = 189;
// Hand hints.
constexpr double kTapDepth = 10, kTapScale = 0.9, kTapPulse = 0.1, kTapDown = 64, kEdgeOut = -10;
constexpr double kSwipeTilt = 7.5, kSwipeStep = 10, kOtherScale = 0.8;
constexpr int kSwipeRest = 30;

double Sin01() {
  const Config* config = ConfigInstance();
  return config ? config->sin01 : 0;
}
}  // namespace

void Target::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&TargetTouchesStrike>(); }

void Target::OnCreate() {
  visible = false;
  SetSprite(SpriteIfAny("sprite_balloon"));
  frameSpeed = 0;
  frame = static_cast<double>(eng::IRandomRange(0, kBalloonFrames - 1));
  // A random start in the bobbing cycle keeps balloons made together from swaying in step.
  step = static_cast<int>(eng::IRandomRange(0, kStepRange));
  const Player* pig = eng::First<Player>();
  // Without a pig the balloon counts as standing on its left and is not mirrored.
  img_dir = !pig || x < pig->x ? 1 : -1;
  xscale = scale * img_dir;
  yscale = scale;
}

void Target::OnFrame() {
  ++step;
  if (delay > 0) {
    --delay;
  } else {
    visible = true;
    // Repeated additions of 0.1 can end a hair short of 1; the tolerance takes that as full size,
    // so life starts counting.
    if (scale < 1 - eng::kEpsilon) {
      scale = std::min(1.0, scale + kGrow);
    } else {
      ++life;
    }
  }
  xscale = scale * img_dir;
  yscale = scale;
  // This adds a speed rather than setting a position, so y swings through about 20 px in all (0.5
  // / 0.05 = 10 either way). It also runs during the delay, while the balloon is hidden.
  y += kBobDrift * std::cos(step * kBobSpeed);
  angle = kBobTilt * std::sin(step * kBobSpeed);
  if (life > kLifeFrames) Destroy();
}

// A balloon still waiting out its delay is invisible and lets strikes pass.
void TargetTouchesStrike(Target& balloon, PlayerStrike&) {
  if (balloon.visible) balloon.Destroy();
}

double Target::ArrowAngle() const {
  double base = -90;
  if (dir == "right") base = 0;
  if (dir == "up") base = 90;
  if (dir == "left") base = 180;
  // The negative xscale of a mirrored balloon flips the arrow to point left, so a half turn makes
  // up for it: "right" becomes 0 + 180, which turns the flipped arrow back to the right.
  return base + (img_dir < 0 ? 180 : 0);
}

void Target::OnDraw() {
  DrawSelf();
  eng::DrawSpriteExt(SpriteIfAny("sprite_arrow"), 0, x, y, xscale, yscale, angle + ArrowAngle(), eng::kWhite, alpha);
}

void Target::OnDestroy() {
  // The timer is set, not added to, so a second balloon popping within these 5 frames starts the
  // wait again.
  eng::ForEach<SpawnControl>([](SpawnControl& director) { director.timer[SpawnControl::kTimerTutorialStep] = kTutorialStepIn; });
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  particles.Emit(global.psBack, global.confeti, x, y, kConfettiBack);
  particles.Emit(global.ps, global.confeti, x, y, kConfettiFront);
  eng::Create<Pow>(x, y);
  PlaySoundAtGain(sfx::kPop, kPopGain);
  RunStatIncrease("stat_total_hits", 1);
}

void Target::HashState(StateHasher& h) const {
  h.Text(dir);
  for (int v : {delay, life, step, img_dir}) h.Value(v);
  h.Value(scale);
}

void ControlsBanner::OnCreate() {
  if (Release(kReleaseMervontis)) {
    // Destroy does not leave this function; the return keeps the rest of the setup from running on
    // a banner that is ending.
    Destroy();
    return;
  }
  const bool touch = Mobile();
  // Elsewhere infoText stays empty, which OnDrawScreen takes as the sign to draw no caption.
  if (touch) infoText = UpperCaseAscii(_s("info_controls"));
  SetSprite(SpriteIfAny(touch ? "sprite_controls_mobile" : "controls_banner"));
  const Config* config = ConfigInstance();
  if (config && config->level == kLevelCity) yTarget = kBannerCityTarget;
  angle = kBannerTilt;
  const eng::View& view = eng::SceneView();
  x = view.x + view.w - kBannerInset;
  y = view.y + view.h + yOff;
}

void ControlsBanner::OnFrame() {
  if (hide) {
    // Easing closes in on 128 without quite getting there, so the banner ends once past 125. From
    // rest at -144 that takes about 73 frames.
    yOff += (kBannerHidden - yOff) * kBannerHideEase;
    if (yOff > kBannerGone) Destroy();
  } else {
    // Covers 4% of the remaining way each frame: the first step from 128 towards -144 is -10.88,
    // and later ones get smaller.
    yOff += (yTarget - yOff) * kBannerEase;
  }
  const eng::View& view = eng::SceneView();
  y = view.y + view.h + yOff;
  ++step;
  angle = kBannerTilt + kBannerWobble * std::sin(step * kBobSpeed);
}

void ControlsBanner::OnDrawScreen() {
  if (infoText.empty()) return;
  const eng::View& view = eng::SceneView();
  const Config* config = ConfigInstance();
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  const double cx = view.w / 2, bottom = view.h - kCaptionAbove;
  // The wrap width counts in unscaled text units: 1024 / 0.5 = 2048, which is 1024 px once drawn
  // at half size.
  const double wrap = kCaptionWrap / kCaptionScale;
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(kCaptionShadowAlpha);
  eng::DrawTextExtTransformed(cx + kCaptionShadow, bottom + kCaptionShadow, infoText, -1, wrap, kCaptionScale,
                              kCaptionScale, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextExtTransformed(cx, bottom, infoText, -1, wrap, kCaptionScale, kCaptionScale, 0);
  // Puts the alignment back to left and top for whatever draws text next.
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
}

void ControlsBanner::HashState(StateHasher& h) const {
  for (double v : {yOff, yTarget}) h.Value(v);
  h.Value(hide);
  h.Value(step);
}

void ControlsBannerShowSecond(ControlsBanner& banner) {
  banner.SetSprite(eng::TheWorld().sprites().FindAlias(Mobile() ? kSecondPictureMobile : kSecondPicture));
}

void TutorialThumb::OnCreate() {
  // The newest hand replaces the others. The loop can reach this instance too, so it has to skip
  // itself.
  eng::ForEach<TutorialThumb>([this](TutorialThumb& other) {
    if (&other != this) other.Destroy();
  });
  // Set at creation and not at first showing, so a delay uses up part of the lifetime.
  timer[kTimerEnd] = kLifeFrames;
  visible = false;
  SetSprite(SpriteIfAny("tutorial_thumb"));
}

void TutorialThumb::OnTimer(int index) {
  if (index == kTimerEnd) Destroy();
}

void TutorialThumb::Place() {
  const eng::View& view = eng::SceneView();
  const double anchorX = dir == 1 ? view.x : view.x + view.w;
  const double anchorY = view.y + view.h / 2;
  // loff shifts the hand along its own angle, and y is subtracted because screen y grows
  // downwards. With angle 15 and loff 10 the hand moves about 9.7 px right and 2.6 px up; xoff and
  // yoff are then added unturned.
  x = anchorX + loff * eng::Dcos(angle) + xoff;
  y = anchorY - loff * eng::Dsin(angle) + yoff;
}

void TutorialThumb::OnFrame() {
  if (delay > 0) {
    --delay;
    return;
  }
  // Uses the offsets that the previous frame left. For the first frame TutorialThumbCreate has
  // preset them.
  Place();
  if (state == kThumbTap) {
    scale = kTapScale - std::abs(Sin01() * kTapPulse);
    angle = tapAngle * dir;
    // Angle and loff both change sign with dir, so a hand on the right edge mirrors the left one:
    // the sideways push is reversed and the rise stays the same.
    loff = std::abs(Sin01() * kTapDepth) * dir;
    yoff = kTapDown;
    xoff = kEdgeOut * dir;
  } else if (state == kThumbSwipe) {
    angle = kSwipeTilt * swipeDir * dir;
    loff = 0;
    xoff = kEdgeOut * dir;
    // An upward swipe (swipeDir 1) ends at -128. The first stroke starts from yoff 0 and takes 13
    // steps of at most 10; later ones start at +128 and take 26.
    const double end = -swipeRange * swipeDir;
    if (yoff != end) {
      yoff = reach(yoff, end, kSwipeStep);
      // The comparison needs reach to land exactly on the end. The hand then stands for 30 frames
      // before it jumps to the opposite end for the next stroke.
      if (yoff == end) rest = kSwipeRest;
    } else if (rest > 0 && --rest == 0) {
      yoff = swipeRange * swipeDir;
    }
  } else {
    scale = kOtherScale;
  }
  xscale = scale * dir;
  yscale = scale;
  visible = true;
}

void TutorialThumb::OnDrawEnd() { DrawSelf(); }

void TutorialThumb::HashState(StateHasher& h) const {
  h.Text(state);
  for (int v : {dir, swipeDir, delay, rest}) h.Value(v);
  for (double v : {scale, loff, xoff, yoff}) h.Value(v);
}

TutorialThumb* TutorialThumbCreate(const std::string& state, int side, int swipeDir) {
  // Callers get null on other releases and must check before they use the result.
  if (!Release(kReleaseMobile)) return nullptr;
  TutorialThumb& hint = eng::Create<TutorialThumb>(0, 0);
  hint.state = state;
  hint.dir = side;
  hint.swipeDir = swipeDir;
  hint.xoff = kEdgeOut * side;
  if (state == kThumbTap) {
    hint.loff = std::abs(Sin01() * kTapDepth) * side;
    hint.yoff = kTapDown;
  }
  // OnCreate has already run with the default fields, so the hand can be placed only now that its
  // side and offsets are set.
  hint.Place();
  hint.xscale = hint.scale * side;
  hint.yscale = hint.scale;
  return &hint;
}

void TutorialThumbsSatisfy(bool left, bool right, bool down, bool up) {
  eng::ForEach<TutorialThumb>([&](TutorialThumb& hint) {
    const bool tap = hint.state == kThumbTap, swipe = hint.state == kThumbSwipe;
    // Each press fits one kind of hint: left or right ends a tap on that edge, down or up a swipe
    // in that direction. A hint in another state is left alone.
    if ((left && tap && hint.dir == 1) || (right && tap && hint.dir == -1) || (down && swipe && hint.swipeDir == -1) ||
        (up && swipe && hint.swipeDir == 1)) {
      hint.Destroy();
    }
  });
}

void TutorialThumbsRemove() {
  eng::ForEach<TutorialThumb>([](TutorialThumb& hint) { hint.Destroy(); });
}
