/*
 * Takes a chosen mode to a running fight in two steps. GameRoomShow stores the mode in the config
 * and asks for the scene; GameStart then resets the fight's counters and creates the objects that
 * the mode needs. Wave modes get a SpawnControl, scripted modes a Spawner with a prepared list,
 * and the ball game its own controller.
 */
#include "flow/game_flow.h"

#include "ballgame/ball_mode.h"
#include "ballgame/steam_network.h"
#include "combat/pig/player.h"
#include "core/debug/debug_log.h"
#include "core/effects/effects.h"
#include "core/globals.h"
#include "core/ids.h"
#include "core/text/translation.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "flow/game_state.h"
#include "flow/spawn_control.h"
#include "flow/spawner.h"
#include "frontend/ads.h"
#include "frontend/chat_bubble.h"
#include "frontend/game_ui.h"
#include "frontend/tutorial_props.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"

namespace {
Player& CreatePig() {
  const eng::World& world = eng::TheWorld();
  Player& pig = eng::Create<Player>(world.SceneWidth() / 2, world.SceneHeight() / 2);
  PlayerSetup(pig, 0);
  return pig;
}

void StartWaveFight(Config& config) {
  config.saveTimeScore = false;
  const eng::World& world = eng::TheWorld();
  Player& pig = eng::Create<Player>(world.SceneWidth() / 2, world.SceneHeight() / 2);
  // A recording gets neither the taunt nor the tap hints below.
  if (!config.record) Chat(&pig, _s(eng::Choose<const char*>({"chat_taunt_1", "chat_taunt_2", "chat_taunt_3"})), 96);
  PlayerSetup(pig, 0);
  eng::Create<GameUI>(0, 0);
  eng::Create<SpawnControl>(0, 0);
  BestScoreFromIni(BestScoreKey());
  // The second hint replaces the first: one tap hint, at the right edge.
  if (!config.showTutorial && !config.record) {
    TutorialThumbCreate(kThumbTap, 1, 0);
    TutorialThumbCreate(kThumbTap, -1, 0);
  }
}

// Without the HUD, saveTimeScore is left as it was rather than cleared; only a wave fight sets it
// to false.
void StartScriptedRun(Config& config, const std::string& mode, bool withHud) {
  if (withHud) {
    eng::Create<GameUI>(0, 0);
    config.saveTimeScore = true;
  }
  CreatePig();
  CreateSpawnList(eng::Create<Spawner>(0, 0), mode);
}
}  // namespace

void GameRoomShow(const std::string& mode, int type) {
  Config* config = ConfigInstance();
  if (config) {
    config->mode = mode;
    config->type = type;
  }
  Log("Game Room Show " + mode + " " + std::to_string(type));
  if (mode != kModeWolfball) ZuvoEvent("gameStart");
  // The change is only queued, so the rest of the current frame still runs in the old scene, with
  // the new mode already in the config.
  eng::GotoScene(mode == kModeWolfball ? kRoomVolleyBall : kRoomGame);
}

void GameStart(const std::string& mode) {
  eng::Create<Shadows>(0, 0);
  eng::Create<Decals>(0, 0);
  eng::Create<FightStats>(0, 0);
  // These resets stand ahead of the config check, so they happen for every mode, and kills left in
  // killsSession from an earlier fight cannot be banked again.
  global.wasRevived = global.scoreSaved = false;
  global.kills = global.killsSession = 0;
  global.bestCombo = 0;
  if (GameControl* control = eng::First<GameControl>()) control->spawns = 0;
  // BankUnbankedKills banks only in this state, so it has to be set for the fight's kills to reach
  // the lifetime count on leaving.
  GameStateSet(kStateRunning);
  Config* config = ConfigInstance();
  // Without a config the fight has its shared objects and counters, but no pig, waves or ball
  // game.
  if (!config) return;
  if (mode == kModeClassic || mode == kModeOneHp) {
    StartWaveFight(*config);
  } else if (mode == kModeHundredWolves) {
    StartScriptedRun(*config, mode, true);
  } else if (mode == kModeTimeAttack) {
    StartScriptedRun(*config, mode, false);
  } else if (mode == kModeWolfball) {
    config->game = kGameWolfball;
    eng::Create<BallMode>(0, 0);
    // Only the joining side of an online match needs this; other types play with BallMode alone.
    if (config->type == kTypeJoined) SteamJoinerControl();
  }
}

bool GameModeIs(const std::string& mode) {
  const Config* config = ConfigInstance();
  // With no config, no mode matches.
  return config && config->mode == mode;
}
