/*
 * Closes a fight in one pass: it fixes the results first, then saves them, then stops the timers
 * and opens the menu. The state word guards the whole pass, so a second call while the state is
 * "over" changes nothing.
 */
#include "flow/game_over.h"

#include "combat/pig/player.h"
#include "combat/vehicles/branch.h"
#include "combat/wolves/victory_dance.h"
#include "core/ids.h"
#include "core/screen/camera.h"
#include "core/startup/game_control.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/helpers/run_timer.h"
#include "core/settings/settings_file.h"
#include "core/startup/edition.h"
#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "frontend/game_over_menu.h"
#include "frontend/tutorial_props.h"
#include "progress/achievement_widgets.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/fight_stats.h"
#include "progress/stats_merge.h"
#include "progress/tips.h"

namespace {
constexpr double kClearedRunKills = 100;
}  // namespace

void GameOver() {
  // One death ends a fight once; only a revive runs it again.
  if (GameStateIs(kStateOver)) return;
  const Player* pig = eng::First<Player>();
  const bool dead = pig && pig->dead;
  eng::ForEach<Branch>([](Branch& branch) { branch.forceDraw = true; });
  CameraZoom(1);
  // Chosen from the kills actually made, before a cleared run has its count set below.
  if (GameControl* control = eng::First<GameControl>()) control->tip = UpperCaseAscii(ChooseTipFromKills(global.kills));
  // From here on BankUnbankedKills does nothing, since it needs the state "running".
  GameStateSet(kStateOver);
  // Set, not added: after a revive the fight's kills already hold the first life's.
  if (dead) {
    RunStatIncrease("stat_deaths");
    RunStatSet("stat_total_kills_finished", global.kills);
    RunStatSet("stat_kills", global.kills);
    global.totalDeaths += 1;
  } else if (GameModeIs(kModeHundredWolves)) {
    global.kills = kClearedRunKills;
    RunStatSet("stat_total_kills_finished", kClearedRunKills);
    RunStatSet("stat_kills", kClearedRunKills);
  }
  // The saves follow the counts above, which must be final by now.
  SaveBestScoreStat();
  SaveSteamStats(dead);
  if (Release(kReleaseMobile) || Release(kReleaseZuvo)) ShowAchievements();
  AchievementsSave();
  IniSaveData();
  EnemyVictoryDance();
  TutorialThumbsRemove();
  eng::ForEach<Timer>([](Timer& timer) { TimerStop(timer); });
  GameOverMenuCreate();
}
