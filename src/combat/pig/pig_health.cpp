/*
 * Takes the pig through hurt, death and revival. PlayerTakesHit lets a dead pig only bleed and
 * sends a damageable one to Hurt, which either grants safe frames or calls PlayerDies. Death ends
 * in GameOver or, in the ball game, in BallPlayerDies. PlayerRevive restores the pig, calms the
 * wolves, removes the game-over display and sets the game running again. PlayerDies does not look
 * at canBeDamaged, so a direct call kills a pig in its safe frames too.
 */
#include "combat/pig/pig_health.h"

#include <algorithm>

#include "ballgame/ball_player.h"
#include "combat/pig/combo.h"
#include "combat/pig/tunables.h"
#include "combat/pig/player.h"
#include "combat/rig/poses.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy.h"
#include "core/effects/blood_decals.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/effects/emitters.h"
#include "core/globals.h"
#include "core/effects/pow.h"
#include "core/helpers/run_timer.h"
#include "core/audio/sound.h"
#include "core/helpers/sprite_lookup.h"
#include "flow/game_flow.h"
#include "flow/game_over.h"
#include "flow/game_state.h"
#include "flow/spawn_control.h"
#include "frontend/ads.h"
#include "frontend/game_over_menu.h"
#include "frontend/game_ui.h"
#include "frontend/interface_props.h"
#include "frontend/menus.h"
#include "progress/achievement_widgets.h"
#include "progress/stats_display.h"
#include "progress/game_over_score.h"

namespace {

double R(int n) { return static_cast<double>(eng::IRandom(n)); }

// One stain falls behind the pig, one ahead of it and one near its middle, all by the ground line
// whatever the pig's height.
void Bleed(const Player& pig, const eng::Instance& hitter) {
  AddBloodDecal(pig.x - pig.dir * R(48), global.ground - 24 + R(48));
  AddBloodDecal(pig.x + pig.dir * R(48), global.ground - 24 + R(48));
  AddBloodDecal(pig.x - 12 + R(24), global.ground - 24 + R(32));
  eng::Create<Pow>(hitter.x, hitter.y).pig = true;
}

// canBeDamaged must not be lowered without the timer, as nothing else here raises it again.
void StartSafeFrames(Player& pig, int frames) {
  pig.timer[Player::kTimerSafeEnd] = frames;
  pig.canBeDamaged = false;
  pig.flash = true;
}

void Hurt(Player& pig, const eng::Instance& hitter) {
  CameraShake(20);
  ResetCombo();
  Bleed(pig, hitter);
  ChangeHp(pig, -1);
  PlaySoundAtGain(sfx::kPigSqueal, 0.1);
  PlaySoundAtGain(ChoosePunchSound(), 0.2);
  PowRipple& ripple = eng::Create<PowRipple>(hitter.x, pig.y);
  ripple.frame = 1;
  ripple.scale = 0.2;
  ripple.scaleMax = 0.5;
  SplatBloodParticles(hitter.x, hitter.y, hitter.x > pig.x ? 1 : -1, 45, 135, 24);
  eng::ForEach<GameUI>([](GameUI& hud) { hud.timer[GameUI::kTimerFlash] = 1; });
  // A deadly hit adds kDeathSeconds in place of kHitSeconds, and the early return leaves out the
  // safe frames.
  if (pig.hp <= 0) {
    pig.hp = 0;
    TimerAdd(pig::kDeathSeconds);
    PlayerDies(pig);
    return;
  }
  TimerAdd(pig::kHitSeconds);
  StartSafeFrames(pig, pig::kSafeAfterHit);
}

// The wolves stop their victory dance.
void CalmTheWolves() {
  const eng::SpriteId dancing = SpriteIfAny("sprite_wolf_jumpy");
  const eng::SpriteId basic = SpriteIfAny("sprite_w_basic");
  eng::ForEach<Enemy>([&](Enemy& wolf) {
    wolf.dance = false;
    // The act changes for each wolf that is a BodyCore, dead ones included, while the sprite is
    // put back only on living ones.
    if (auto* body = dynamic_cast<BodyCore*>(&wolf)) SwitchToAct(*body, act::kIdle);
    // Without the kNoSprite test, a missing dance picture would match a wolf that has no sprite.
    if (!wolf.dead && dancing != eng::kNoSprite && wolf.sprite == dancing) wolf.SetSprite(basic);
  });
}

void TakeDownGameOver() {
  eng::ForEach<GameOverScore>([](GameOverScore& i) { i.Destroy(); });
  eng::ForEach<StatsDisplay>([](StatsDisplay& i) { i.Destroy(); });
  eng::ForEach<GameOverMenu>([](GameOverMenu& i) { i.Destroy(); });
  eng::ForEach<WidgetAchievements>([](WidgetAchievements& i) { i.Destroy(); });
  eng::ForEach<MobileButton>([](MobileButton& b) {
    // The pause and exit buttons stay for the game that now resumes.
    if (b.mid != kButtonPause && b.mid != kButtonExit) b.Destroy();
  });
}

}  // namespace

// A living pig in its safe frames ignores the blow altogether, without even bleeding.
void PlayerTakesHit(Player& pig, const eng::Instance& hitter) {
  if (pig.dead) {
    Bleed(pig, hitter);
  } else if (pig.canBeDamaged) {
    Hurt(pig, hitter);
  }
}

void PlayerDies(Player& pig) {
  // Keeps the sounds and the game over to one per death.
  if (pig.dead) return;
  pig.angle = -90 * pig.dir;
  // Guarantees a hop: if kDeathPop were 8, a pig falling at -5 would leave at 8, while one rising
  // at 12 would keep its 12.
  pig.vSpeed = std::max(pig.vSpeed, pig::kDeathPop);
  pig.knockBack = false;
  pig.dead = true;
  pig.hp = 0;
  pig.flip = false;
  pig.hasProjectile = false;
  PlaySoundAtGain(sfx::kPigDies, 0.05);
  PlaySoundAtGain(sfx::kPigSqueal, 0.1);
  const Config* config = ConfigInstance();
  if (config && config->game == kGameWolfball) {
    BallPlayerDies(pig);
    // The ball game deals with the death itself, so GameOver is not called.
    return;
  }
  GameOver();
}

void PlayerRevive(Player& pig) {
  MenuHideAll();
  // Set even when the pig is not dead; from here on PlayerCanBeRevived answers false while it
  // stays set.
  global.wasRevived = true;
  if (pig.dead) {
    // Only a game over banks the kills so far.
    global.killsSession = 0;
    // PlayerDies left hp at 0, so adding kRevivalHp gives exactly that amount.
    ChangeHp(pig, pig::kRevivalHp);
    pig.dead = false;
    StartSafeFrames(pig, pig::kSafeAfterRevival);
    pig.vSpeed = pig::kRevivalHop * pig.jumpSpeed;
    MakeBoom(pig.x, pig.y, 2, 2);
  }
  CalmTheWolves();
  TakeDownGameOver();
  GameStateSet(kStateRunning);
  // A timed run's stopwatch counts on; the time spent dead is left out.
  eng::ForEach<Timer>([](Timer& timer) { TimerResume(timer); });
  SpawnStartLevelTick(pig::kWavesResumeAfterRevival);
}

// A missing configuration means no. The kill test is strict: with reviveKills at 20, the 21st kill
// is the first that allows a revival.
bool PlayerCanBeRevived() {
  const Config* config = ConfigInstance();
  return (AdsHasRewardedVideo() || Release(kReleaseZuvo)) && config && config->reviveEnabled && GameModeIs(kModeClassic) &&
         !global.wasRevived && global.kills > config->reviveKills;
}

void SetHp(Player& pig, double value) { pig.hp = value; }

// Clamps at neither end; Hurt itself puts a negative result back to 0. The answer is whether the
// pig still has hit points.
bool ChangeHp(Player& pig, double change) {
  SetHp(pig, pig.hp + change);
  return pig.hp > 0;
}
