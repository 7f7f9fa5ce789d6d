// Drawing the pig changes its state: the flash phase, the idle and taunt animations.
#include "combat/pig/poses.h"
#include "combat/pig/tunables.h"
#include "combat/pig/player.h"
#include "core/startup/config.h"
#include "core/helpers/sprite_lookup.h"
#include "engine/draw.h"
#include "engine/math.h"

namespace {

constexpr eng::Color kFlashTint{211, 95, 95};

// Counts draws, not game frames. The tint is picked before the phase flips, so the draw that
// completes a phase still shows that phase's colour.
eng::Color Tint(Player& pig) {
  if (pig.canBeDamaged) return eng::kWhite;
  const eng::Color tint = pig.flash ? kFlashTint : eng::kWhite;
  if (++pig.flashDur >= pig::kFlashFrames) {
    pig.flash = !pig.flash;
    pig.flashDur = 0;
  }
  return tint;
}

// The idle, duck and taunt sheets share fakeImageIndex. It goes back to 0 only when the pose
// differs from the last one recorded; otherwise the animation would stick at its start.
void Restart(Player& pig, int p) {
  if (pig.lastImageIndex == p) return;
  pig.fakeImageIndex = 0;
  pig.lastImageIndex = p;
}

bool TauntAsked(const Player& pig) {
  const int side = pig.dir == 1 ? action::Right : action::Left;
  // The hold count outlives the key's release, so a long press toward the facing side can be
  // recognised at the moment it ends.
  return pig.released[side] && pig.hold[side] > pig::kTauntHold;
}

// Frames 0 to 2, then 1 to 2, then frame 0 a little while, and back to idle.
void AdvanceTaunt(Player& pig) {
  // With speed 0.07, 3 frames and repeat 1: the index jumps from 0 to 0.6, runs up to the wrap and
  // restarts at 1 (tauntTimes 1), then wraps to 0 (tauntTimes 2). From there it creeps past 0.5
  // and the taunt ends.
  if (pig.tauntTimes > pig.tauntRepeat) {
    if (pig.fakeImageIndex > 0.5) pig.taunt = false;
  } else if (pig.fakeImageIndex == 0) {
    pig.fakeImageIndex = 0.6;
  }
  pig.fakeImageIndex += pig.tauntSpeed;
  // Wraps one step early, at about 2.93 for 3 frames, so the index does not reach a frame past the
  // sheet's end.
  if (pig.fakeImageIndex >= pig.tauntSpriteCount - pig.tauntSpeed - eng::kEpsilon) {
    ++pig.tauntTimes;
    pig.fakeImageIndex = pig.tauntTimes > pig.tauntRepeat ? 0 : 1;
  }
}

struct Sheet {
  eng::SpriteId sprite = eng::kNoSprite;
  double frame = 0;
};

// An outfit without the special sheet for a pose falls through to the main sheet, where the pose
// itself is the frame.
Sheet ChooseSheet(Player& pig) {
  const int p = pig.Pose();
  if (pig.dead && pig.skinDead != eng::kNoSprite) {
    const Sheet sheet{pig.skinDead, pig.fakeImageIndex};
    pig.fakeImageIndex += pig::kDeadSpeed;
    return sheet;
  }
  if (p == pose::kDuck && pig.skinIdleDuck != eng::kNoSprite) {
    Restart(pig, pose::kDuck);
    pig.fakeImageIndex += pig::kIdleSpeed;
    return {pig.skinIdleDuck, pig.fakeImageIndex};
  }
  if (p == pose::kStand && pig.skinIdleStand != eng::kNoSprite) {
    Restart(pig, pose::kStand);
    if (!pig.taunt && TauntAsked(pig)) PlayerStartTaunt(pig);
    if (pig.taunt && pig.skinTaunt != eng::kNoSprite) {
      const Sheet sheet{pig.skinTaunt, pig.fakeImageIndex};
      AdvanceTaunt(pig);
      return sheet;
    }
    pig.fakeImageIndex += pig::kIdleSpeed;
    return {pig.skinIdleStand, pig.fakeImageIndex};
  }
  // Any other pose cancels the taunt, and recording it makes Restart begin the idle sheet afresh
  // on return.
  pig.taunt = false;
  pig.lastImageIndex = p;
  return {pig.skinMain, pig.frame};
}

}  // namespace

void PlayerStartTaunt(Player& pig) {
  pig.taunt = true;
  pig.fakeImageIndex = 0;
  pig.tauntTimes = 0;
  for (int code : {action::Left, action::Right}) {
    // Uses up the long press, so the same release cannot ask for a second taunt.
    if (pig.released[code]) pig.hold.Set(code, 0);
  }
}

void Player::OnKeyPress(int key) {
  const Config* config = ConfigInstance();
  if (key == eng::key::Space && config && config->dev) PlayerStartTaunt(*this);
}

void Player::OnDraw() {
  const eng::Color tint = Tint(*this);
  const Sheet sheet = ChooseSheet(*this);
  if (const eng::SpriteInfo* info = world().sprites().Get(sheet.sprite)) {
    // The idle and dead indexes grow without wrapping, so the modulo loops them: 7.4 on a sheet of
    // 4 shows frame 3.
    const int shown = static_cast<int>(sheet.frame) % info->frames;
    eng::DrawSpriteExt(sheet.sprite, shown, x, y, dir * scale, scale, angle, tint, 1);
  }
  const eng::SpriteId lock = SpriteIfAny("sprite_lock");
  if (skinPreview && lock != eng::kNoSprite) {
    const Config* config = ConfigInstance();
    const double bob = config ? config->sin01 : 0;
    eng::DrawSpriteExt(lock, 0, x, y + 16 + 5 * bob, scale, scale, -10, eng::kWhite, 1);
  }
}
