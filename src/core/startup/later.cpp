/*
 * Carries core's requests to the fight flow, progress, front end and ball game, mostly as one-line
 * forwards. Where a request concerns an object that may not exist, the object is looked up at the
 * time of the call and its absence is tolerated.
 */
#include "core/startup/later.h"

#include "ballgame/steam_network.h"
#include "core/debug/debug_log.h"
#include "flow/foreground.h"
#include "flow/game_flow.h"
#include "flow/go_back.h"
#include "flow/levels.h"
#include "flow/spawner.h"
#include "frontend/ads.h"
#include "frontend/chat_bubble.h"
#include "frontend/interface_props.h"
#include "frontend/skin_select.h"
#include "frontend/menus.h"
#include "frontend/messages.h"
#include "frontend/overlay.h"
#include "frontend/pause.h"
#include "frontend/portal_messages.h"
#include "progress/achievements.h"
#include "progress/stats_manager.h"

namespace later {

// The leading :: picks the global function; without it the wrapper would call itself without end.
void PauseGame() { ::PauseGame(); }
void ShowMessage(const std::string& text) { ::ShowMessage(text); }
bool MenuOpen() { return eng::Exists<Menu>(); }

void SetUpAds() {
  AdsSetup();
  ZuvoInitCallbacks();
}

void PortalMessage(const eng::AsyncEvent& event) { PortalMessageTake(event); }

void ShowRotateCover() {
  if (!eng::Exists<Overlay>()) eng::Create<Overlay>(0, 0);
}

void RemoveChatBubbles() {
  eng::ForEach<ChatBubble>([](ChatBubble& bubble) { bubble.Destroy(); });
}

void LanguageChanged() {
  AchievementsRetitle();
  // Achievements are retitled at once, but each panel only has its caption timer set to 1 and
  // refreshes from its own timer event.
  eng::ForEach<PlayerLockInfo>([](PlayerLockInfo& panel) { panel.timer[PlayerLockInfo::kTimerCaption] = 1; });
}

void GameGoBack() { ::GameGoBack(); }
void CreateLevelForeground() { eng::Create<Foreground>(0, 0); }
void LevelSet(const std::string& id) { ::LevelSet(id); }
void PlaceLevelProps(Camera& camera) { LevelPlaceProps(camera); }

std::string SpawnQueueText() {
  const Spawner* spawner = eng::First<Spawner>();
  if (!spawner) return "";
  // Starts with a separator because DrawDebugLine appends it directly to the mode, as in " | Enemy
  // Count: 3 | Spawn count: 12".
  return " | Enemy Count: " + LogValueText(spawner->count) + " | Spawn count: " + LogValueText(spawner->enemySpawnCount);
}

void StatsSetBestKills(double kills) {
  // Without a statistics object the value is dropped, not kept for later.
  if (StatsManager* stats = eng::First<StatsManager>()) stats->bestKills = kills;
}

// The pointer leads into the StatsManager itself, so it dies with that object, for example in
// GameCleanup; fetch it anew instead of storing it.
const std::map<std::string, double>* BestScores() {
  const StatsManager* stats = eng::First<StatsManager>();
  return stats ? &stats->bestScores : nullptr;
}

void SteamNetworkEvent(const eng::AsyncEvent& event) { ::SteamNetworkEvent(event); }

}  // namespace later
