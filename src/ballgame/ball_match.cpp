/*
 * Runs a match from its first serve through points and victory to the restart, on the scores and
 * flags held in BallMode. A point takes two steps: a score call raises the score and may end the
 * match, then BallAfterPoint sets the wait for the next serve and clears the field. The gameOver
 * flag links them, as it refuses further points and serves until BallRestart lowers it.
 */
#include "ballgame/ball_match.h"

#include "ballgame/ball.h"
#include "ballgame/ball_client.h"
#include "ballgame/ball_menus.h"
#include "ballgame/ball_mode.h"
#include "ballgame/ball_score.h"
#include "ballgame/score_line.h"
#include "combat/items/item.h"
#include "combat/pig/player.h"
#include "combat/vehicles/firework.h"
#include "combat/wolves/enemy_wolf.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "frontend/skins.h"

namespace {

constexpr int kPointShake = 20;
constexpr double kWolfThrow = 5;  // turn and knock-back of a wolf thrown off the field

// Nobody carries a weapon into the next point.
void DropHeldItems() {
  eng::ForEach<Player>([](Player& pig) { DropProjectile(pig, false); });
}

void LogScores(const BallMode& mode) { Log("BALL SCORES: " + std::to_string(mode.p1score) + " " + std::to_string(mode.p2score)); }

// One point to `slot`; false once the match is over.
bool ScoreTo(BallMode& mode, int slot) {
  // Slots other than 0 and 1 are refused, which also covers BallScoreAddToOther: a pig with ID 2
  // would give slot -1.
  if (mode.gameOver || (slot != 0 && slot != 1)) return false;
  BallScore* panel = eng::First<BallScore>();
  int& score = slot == 0 ? mode.p1score : mode.p2score;
  ++score;
  if (panel) (slot == 0 ? panel->p1bump : panel->p2bump) = BallScore::kBump;
  // Reaching the maximum wins, as a received score is read: a lowered maximum cannot be passed.
  const bool won = score >= mode.maxScore;
  LogScores(mode);
  // Has to follow the increment, since the message reads both scores from the mode.
  MpEventPointScored();
  if (won) {
    BallGameOver(slot == 0 ? -1 : 1);
  } else {
    DropHeldItems();
  }
  return won;
}

}  // namespace

void StartWolfieBall() {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  eng::ForEach<BallModeMenu>([](BallModeMenu& menu) { menu.Destroy(); });
  // Served after the menus are destroyed.
  BallModeServeAll(*mode);
  eng::ForEach<Player>([](Player& pig) {
    if (pig.skinPreview) SkinSet(pig, "default");
  });
  // The check keeps a second start from adding another score line.
  if (!eng::Exists<ScoreLine>()) eng::Create<ScoreLine>(eng::TheWorld().SceneWidth() / 2, global.ground + 12);
}

void BallConfigChange(const std::string& mid, int option) {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  if (BallSettingApply(*mode, mid, option) && mid == "hp") {
    eng::ForEach<Player>([mode](Player& pig) { SetHp(pig, mode->playerHp); });
  }
  BallSettingsWrite(*mode);
}

bool BallScoreAdd(const Player* pig) {
  BallMode* mode = TheBallMode();
  return mode && pig && ScoreTo(*mode, pig->ID);
}

bool BallScoreAddToOther(const Player* pig) {
  BallMode* mode = TheBallMode();
  return mode && pig && ScoreTo(*mode, 1 - pig->ID);
}

void BallScoreSet(const Player* pig, int score) {
  Log("BALL SCORE SET : " + std::to_string(score));
  BallMode* mode = TheBallMode();
  if (!mode || !pig || (pig->ID != 0 && pig->ID != 1)) return;
  (pig->ID == 0 ? mode->p1score : mode->p2score) = score;
  LogScores(*mode);
  // The same test as in ScoreTo, so both machines end the match at the same score. Nothing is sent
  // back from here.
  if (score >= mode->maxScore) {
    BallGameOver(pig->ID == 0 ? -1 : 1);
  } else {
    DropHeldItems();
  }
}

// Call this after the score call: a winning point has then already set gameOver, so there is no
// shake and no new wait, and `clearWhenOver` decides whether the field is emptied.
void BallAfterPoint(bool clearWhenOver) {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  // Once the match is over nothing is served again before the restart.
  if (!mode->gameOver) {
    CameraShake(kPointShake);
    mode->respawn = mode->spawnTime;
  } else if (!clearWhenOver) {
    return;
  }
  BallCleanUp();
}

void Respawn(Player& pig, double hp) {
  // Only the height is set, x stays: in a scene 720 high the pig returns at y 328.
  pig.y = eng::TheWorld().SceneHeight() / 2 - 32;
  pig.dead = false;
  pig.angle = 0;
  pig.SetPose(1);
  SetHp(pig, hp);
}

void BallCleanUp() {
  eng::ForEach<Firework>([](Firework& rocket) { RocketWolfDestroy(rocket, rocket); });
  // Wolves fly backwards from the way they face: with dir 1 the knock-back speed is -5, with dir
  // -1 it is 5, and both rise at 4.
  eng::ForEach<EnemyWolf>([](EnemyWolf& wolf) {
    wolf.dead = true;
    wolf.knockBack = true;
    wolf.deadRotAngle = kWolfThrow * wolf.dir;
    wolf.kbAngle = kWolfThrow * wolf.dir;
    wolf.vSpeed = -4;
    wolf.kbSpeed = -kWolfThrow * wolf.dir;
  });
  eng::ForEach<Ball>([](Ball& ball) { BallDestroy(ball); });
}

void BallGameOver(int winner) {
  BallMode* mode = TheBallMode();
  // A match can be ended by a point made here or by a received score; the flag lets the first
  // through, so the star and fanfare come once.
  if (!mode || mode->gameOver) return;
  mode->gameOver = true;
  Log("BALL WINNER: " + std::to_string(winner));
  if (BallScore* panel = eng::First<BallScore>()) {
    panel->star = true;
    panel->starScale = 2;
    panel->winner = winner;
  }
  PlaySoundAtGain(sfx::kFanfare, 0.1);
  PlaySoundAtGain(sfx::kPunch1, 0.1);
}

void BallRestart() {
  BallMode* mode = TheBallMode();
  if (!mode) return;
  mode->gameOver = false;
  // Must come before the serve below, or the freshly served balls would be destroyed with the old
  // ones.
  BallCleanUp();
  mode->p1score = mode->p2score = 0;
  if (mode->isServer) BallModeServeAll(*mode);
  // Revives the pigs on both machines, while the serve above is the server's alone.
  eng::ForEach<Player>([mode](Player& pig) { Respawn(pig, mode->playerHp); });
  if (BallScore* panel = eng::First<BallScore>()) {
    panel->star = false;
    panel->starScale = 0;
    panel->winner = 0;
  }
  PlaySoundAtGain(sfx::kPunch1, 0.1);
}
