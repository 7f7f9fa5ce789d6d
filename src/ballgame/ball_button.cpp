/*
 * Turns a ball's contact with a side button into a light, a message to the online partner and the
 * button's effect, in that order. The lit state doubles as the lock: TouchBall ignores further
 * contacts until the timer set by BallButtonLight clears it.
 */
#include "ballgame/ball_button.h"

#include "ballgame/ball.h"
#include "ballgame/ball_client.h"
#include "ballgame/ball_match.h"
#include "ballgame/ball_mode.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/effects/effects.h"
#include "core/helpers/sprite_lookup.h"
#include "core/ids.h"
#include "flow/enemy_factory.h"
#include "flow/spawn_control.h"
#include "flow/spawn_sides.h"
#include "flow/spawn_slots.h"

void BallButton::DeclareCollisions(eng::CollisionTable& collide) { collide.With<&BallButton::TouchBall>(); }

void BallButton::OnCreate() {
  SetSprite(SpriteIfAny("ball_button"));
  frameSpeed = 0;
}

void BallButton::OnTimer(int index) {
  if (index == kTimerOut) on = false;
}

void BallButton::OnFrame() { frame = on ? 1 : 0; }

void BallButton::HashState(StateHasher& h) const {
  h.Value(ID);
  h.Value(on);
}

void BallButton::TouchBall(Ball& ball) {
  if (on) return;
  if (ball.dummy) {
    Log("DUMMY BALL CLICK");
    return;
  }
  BallButtonLight(*this);
  // Goes ahead of the click itself, so the partner's button message is buffered before a score
  // message the click may cause.
  MpEventButtonClicked(ID);
  BallButtonClicked(*this);
}

void BallButtonLight(BallButton& button) {
  eng::Create<Pow>(button.x, button.y);
  PlaySoundAtGain(sfx::kCrack, 0.1);
  button.on = true;
  button.frame = 1;
  button.timer[BallButton::kTimerOut] = BallButton::kLitFrames;
}

void BallButtonClicked(BallButton& button) {
  Log("BallButtonClicked())");
  BallMode* mode = TheBallMode();
  if (!mode) return;
  if (mode->buttons == kButtonsAddScore) {
    // The point goes to the slot opposite the button: ID 0 scores for slot 1. With that slot empty
    // nobody scores, but the field is still cleared.
    BallScoreAdd(BallSlotPig(*mode, 1 - button.ID));
    BallAfterPoint(true);
    return;
  }
  // A wolf comes in from the button's side; the ball stays in play.
  SpawnControl* director = eng::First<SpawnControl>();
  if (!director) return;
  const double x = Side(button.x);
  if (director->Roll(1) == 0) {
    SpawnRunner(*director, x);
  } else {
    Spawn(kKindRocketRider, x);
  }
}
