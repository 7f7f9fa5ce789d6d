#include "flow/game_flow.h"

#include "ballgame/ball_mode.h"
#include "combat/pig/player.h"
#include "core/effects/effects.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "flow/game_state.h"
#include "flow/spawn_control.h"
#include "frontend/game_ui.h"
#include "frontend/pause.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"

void GameStart(const std::string& mode) {
  eng::Create<Shadows>(0, 0);
  eng::Create<Decals>(0, 0);
  eng::Create<FightStats>(0, 0);
  global.wasRevived = global.scoreSaved = false;
  global.kills = global.killsSession = 0;
  global.bestCombo = 0;
  if (GameControl* control = eng::First<GameControl>()) control->spawns = 0;
  GameStateSet(kStateRunning);
  if (mode == kModeWolfball) {
    if (Config* config = ConfigInstance()) config->game = kGameWolfball;
    eng::Create<BallMode>(0, 0);
    return;
  }
  Config* config = ConfigInstance();
  if (config && (mode == kModeClassic || mode == kModeOneHp)) {
    config->saveTimeScore = false;
    BestScoreFromIni(BestScoreKey());
  } else if (config && mode == kModeHundredWolves) {
    config->saveTimeScore = true;
  }
  Player& pig = eng::Create<Player>(eng::TheWorld().SceneWidth() / 2, eng::TheWorld().SceneHeight() / 2);
  PlayerSetup(pig, 0);
  const bool waves = mode == kModeClassic || mode == kModeOneHp;
  if (waves || mode == kModeHundredWolves) eng::Create<GameUI>(0, 0);
  if (waves) eng::Create<SpawnControl>(0, 0);
}

void GameRoomShow(const std::string& mode) {
  if (Config* config = ConfigInstance()) config->mode = mode;
  eng::GotoScene(mode == kModeWolfball ? kRoomVolleyBall : kRoomGame);
}

void GameGoBack() {
  if (SceneIs(kRoomPopup)) return;
  if (global.pause) {
    PauseGame();
    return;
  }
  if (SceneIs(kRoomGame)) {
    if (GameStateIs(kStateOver)) {
      eng::GotoScene(kRoomStart);
    } else {
      PauseGame();
    }
  } else if (SceneIs(kRoomVolleyBall)) {
    PauseGame();
  }
}

bool GameModeIs(const std::string& mode) {
  const Config* config = ConfigInstance();
  return config && config->mode == mode;
}
