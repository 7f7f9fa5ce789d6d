/*
 * Animates the score shown after a run: the head falls to its place, then the count climbs to the
 * kills while the ring, star and sounds follow it. OnFrame does the fall, a short freeze and then
 * CountUp; OnDraw works from displayScore and also advances the shake, the pops and the star.
 * Drawing therefore changes state and takes random numbers from the world, so leaving out a draw
 * changes what HashState sees. The creator gives the position, kills and best.
 */
#include "progress/game_over_score.h"

#include <algorithm>
#include <cmath>

#include "core/ids.h"
#include "core/globals.h"
#include "core/helpers/helpers_math.h"
#include "core/helpers/run_timer.h"
#include "core/audio/sound.h"
#include "core/helpers/sprite_lookup.h"
#include "flow/game_flow.h"
#include "progress/best_scores.h"

namespace {
constexpr eng::FontId kScoreFont = 2;
constexpr double kRestingOffset = 280, kInPositionFrom = 230;
constexpr double kHeadAbove = 130, kRingRadius = 114;
constexpr double kBigBitOut = 4;  // the big bits stand this much further out
// The 35 positions run from 230 down to 230 - 34 * 8 = -42 degrees, which leaves the ring open at
// the bottom.
constexpr double kRingFrom = 230, kRingStep = 8;  // degrees: from the lower left over the top
constexpr double kHeadRestAngle = 60;
constexpr int kFreezeFrames = 5, kConfettiPerPop = 8;
constexpr double kSoundGain = 0.1;
constexpr double kPlateBelow = 20, kPlateScale = 0.7;
// A run's stopwatch keeps this far under the plate, clear of it while it shakes.
constexpr double kWatchBelowPlate = 24;

double ScoreSizeFor(double shown) {
  if (shown >= 150) return 1.05;
  if (shown >= 100) return 1;
  if (shown >= 50) return 0.95;
  if (shown >= 25) return 0.87;
  return 0.8;
}

double Radians(double degrees) { return degrees * M_PI / 180; }
}  // namespace

void GameOverScore::OnCreate() {
  basex = x;
  basey = y;
  starAngle = static_cast<double>(eng::TheWorld().random().IRandom(360));
  scoreColor = global.cDarkPink;
  const bool oneHp = GameModeIs(kModeOneHp);
  countScore = !GameModeIs(kModeHundredWolves);
  // Both pairs keep a ratio of 5, so every fifth position holds a big bit: 35 positions give seven
  // of them, numbered 1 to 7 in mainBitScales.
  scoreStep = oneHp ? 10 : 25;
  killsPerBit = oneHp ? 2 : 5;
}

void GameOverScore::OnFrame() {
  ++step;
  // A freeze holds the fall and the count, while step goes on.
  if (freeze > 0) {
    --freeze;
    return;
  }
  if (inPosition && displayScore < kills) CountUp();
  // A tenth of the remaining way per frame, so the fall slows as it nears 280. From -300 the gap
  // shrinks from 580 to under 50 on the 24th moving frame, which passes 230 and lets the count
  // begin after the freeze.
  yOffset += (kRestingOffset - yOffset) / 10;
  if (!inPosition && yOffset > kInPositionFrom) {
    inPosition = true;
    freeze = kFreezeFrames;
  }
  basey = eng::SceneView().y + yOffset;
  // The stopwatch at the top of the screen would lie over the dropping head: the plate pushes it down.
  const eng::SpriteInfo* plate = eng::TheWorld().sprites().Get(SpriteIfAny("score_plate"));
  const double plateBelow = plate ? (plate->height - plate->yorigin) * kPlateScale : 0;
  // Measured from the view's top, like yOffset: at rest 280 + 20 + 24 = 324, plus the plate's part
  // below its origin. While the head is still high, kTop wins.
  const double watchTop = yOffset + kPlateBelow + plateBelow + kWatchBelowPlate;
  eng::ForEach<Timer>([watchTop](Timer& watch) { watch.top = std::max(Timer::kTop, watchTop); });
}

void GameOverScore::HashState(StateHasher& h) const {
  for (double v : {kills, best, displayScore, countAdd, basex, basey, yOffset, bump, starScale, starAngle, textAlpha,
                   headAngle, scoreSize})
    h.Value(v);
  for (int v : {counter, freeze, shake, step}) h.Value(v);
  for (bool v : {inPosition, star}) h.Value(v);
  for (std::size_t i = 0; i < mainBitScales.size(); ++i) h.Value(mainBitScales[i]), h.Value(mainBitAngles[i]);
}

void GameOverScore::CountUp() {
  // Long counts go in larger steps: 200 kills start by 2 and drop to 1 once fewer than 160 remain.
  // The std::min below stops the last step at kills.
  countAdd = std::max(1.0, std::floor((kills - displayScore) / 80));
  if (--counter > 0) return;
  counter = countSpeed;
  displayScore = std::min(kills, displayScore + countAdd);
  shake = 5;
  PlaySoundAtGain(sfx::kMenuClick, kSoundGain);
  scoreSize = std::max(scoreSize, ScoreSizeFor(displayScore));
  if (displayScore >= kills) shake = 20;
}

void GameOverScore::OnDraw() {
  bump = reach(bump, 1, 0.01);
  const double headY = basey - kHeadAbove;
  // The star flag stays set, so the fanfare plays once. A count of 0 earns no star even when best
  // is 0.
  if (countScore && displayScore > 0 && displayScore >= best && !star) {
    star = true;
    PlaySoundAtGain(sfx::kFanfare, kSoundGain);
    starScale = 3;
    shake = 30;
  }
  if (step >= 2) {
    textAlpha = std::min(1.0, textAlpha + 0.05);
    eng::DrawSpriteExt(SpriteIfAny("score_plate"), 0, x, y + kPlateBelow, kPlateScale, kPlateScale, 0, eng::kWhite,
                       textAlpha);
    eng::DrawSetFont(kScoreFont);
    eng::DrawSetHAlign(eng::HAlign::Center);
    eng::DrawSetVAlign(eng::VAlign::Middle);
    eng::DrawSetColor(scoreColor);
    eng::DrawSetAlpha(textAlpha);
    eng::DrawTextTransformed(x, y + 26, BestScoreString(displayScore, ""), scoreSize * 0.7, scoreSize * 0.7, 0);
    eng::DrawSetAlpha(1);
  }
  // Set back before DrawRing, which takes 8 degrees off per reached position, so the head has to
  // be drawn after the ring. At 30 kills with 5 per bit, six positions give 60 - 48 = 12.
  headAngle = kHeadRestAngle;
  if (countScore) DrawRing(basex, headY);
  eng::DrawSpriteExt(SpriteIfAny("gameover_pig_head"), 0, basex, headY, -bump, bump, headAngle, eng::kWhite, 1);
  // The jitter is laid on basex and basey afresh, so it cannot pile up. The plate drawn above uses
  // the offset of the previous draw.
  --shake;
  if (shake > 0) {
    eng::RandomGenerator& random = eng::TheWorld().random();
    x = basex + static_cast<double>(random.IRandom(shake / 2));
    y = basey + static_cast<double>(random.IRandom(shake / 2));
  } else {
    x = basex;
    y = basey;
  }
  if (!star) return;
  eng::DrawSpriteExt(SpriteIfAny("sprite_new_star"), 0, x, y - 36, starScale, starScale, starAngle, eng::kWhite, 1);
  if (starScale > 1) {
    starScale -= 0.1;
    starAngle += 3;
  }
  starAngle += 1;
}

double GameOverScore::LeftReach() const {
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  // A picture turned about its middle reaches at most half its diagonal.
  auto halfDiagonal = [&sprites](const char* name, double scale) {
    const eng::SpriteInfo* info = sprites.Get(SpriteIfAny(name));
    return info ? std::hypot(info->width, info->height) / 2 * scale : 0;
  };
  const double head = halfDiagonal("gameover_pig_head", 1);
  const double ring = kRingRadius + kBigBitOut + halfDiagonal("sprite_bacon_bits", 1);
  return countScore ? std::max(head, ring) : head;
}

void GameOverScore::DrawRing(double centreX, double centreY) {
  const eng::SpriteId bits = SpriteIfAny("sprite_bacon_bits");
  // The square makes the ring swell more than the head. A pop sets bump after this line, so the
  // wider radius first shows in the next draw.
  const double radius = kRingRadius * bump * bump;
  // Small bits first, the big ones over them.
  for (const bool big : {false, true}) {
    for (int i = 0; i < kRingPositions; ++i) {
      const double positionKills = (i + 1) * killsPerBit;
      const bool isBig = std::fmod(positionKills, scoreStep) == 0;
      if (isBig != big) continue;
      const bool reached = positionKills <= displayScore;
      if (reached && !big) headAngle -= kRingStep;
      const double angle = kRingFrom - kRingStep * i;
      const double r = big ? radius + kBigBitOut * bump : radius;
      const double bitX = centreX + std::cos(Radians(angle)) * r, bitY = centreY - std::sin(Radians(angle)) * r;
      if (!big) {
        eng::DrawSpriteExt(bits, reached ? 1 : 0, bitX, bitY, 0.6, 0.6, angle, eng::kWhite, 1);
        continue;
      }
      if (reached) headAngle -= kRingStep;
      const int bit = static_cast<int>(positionKills / scoreStep);  // 1 for the first big bit
      double scale = 0.8, turn = 0;
      if (reached) {
        // Scale 0 marks a bit that has not popped. PopBigBit sets it to 4 and it then settles at
        // 1, not 0, so a bit pops once.
        if (mainBitScales[bit] == 0) PopBigBit(bit, bitX, bitY);
        scale = mainBitScales[bit];
        turn = mainBitAngles[bit];
        mainBitScales[bit] = reach(mainBitScales[bit], 1, 0.2);
        mainBitAngles[bit] = reach(mainBitAngles[bit], 0, 10);
      }
      eng::DrawSpriteExt(bits, reached ? bit + 1 : 0, bitX, bitY, scale, scale, angle + turn, eng::kWhite, 1);
    }
  }
}

void GameOverScore::PopBigBit(int bit, double bitX, double bitY) {
  bump = 1.1;
  PlaySoundAtGain(sfx::kPop, kSoundGain);
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  particles.Emit(global.ps, global.confeti, bitX, bitY, kConfettiPerPop);
  particles.Emit(global.psBack, global.confeti, bitX, bitY - 64, kConfettiPerPop);
  mainBitScales[bit] = 4;
  mainBitAngles[bit] = 165;
}
