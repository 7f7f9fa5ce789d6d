/*
 * Keeps the lifetime totals in step between memory, stats.ini and Steam. The object seeds its
 * keys, reads the file, and at each start of RoomStart arms a timer that loads Steam's values
 * until one load has gone through. Before that load, fights merged on the Steam edition collect in
 * steamPending; the load hands them to Steam and empties the list. A failed write of the file sets
 * saveOwed.
 */
#include "progress/stats_manager.h"

#include <algorithm>
#include <cmath>

#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/helpers/helpers_text.h"
#include "core/ids.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "flow/levels.h"
#include "frontend/messages.h"
#include "progress/achievements.h"
#include "progress/best_scores.h"
#include "progress/leaderboard_download.h"
#include "progress/leaderboards.h"
#include "progress/stats_file.h"

namespace {
constexpr int kSteamLoadDelay = 2;
// A launch statistic above this is a known corruption and is reset.
constexpr double kBuggyScore = 999999;

// Each id gets a flag of 0 in achieves and its English title in translates, so an entry added here
// feeds both maps.
const std::map<std::string, std::string>& LegacyTitles() {
  static const std::map<std::string, std::string> titles = {
      {"a_fight_50", "50 kills"},           {"a_fight_100", "100 kills"},         {"a_fight_150", "150 kills"},
      {"a_fight_200", "200 kills"},         {"a_bloons", "Bloon Popper"},         {"a_wolf_skewer", "Wofl Skeewer"},
      {"a_get_humped", "Forbidden Love"},   {"a_basket_hat", "Fashion Police"},   {"a_1hp_25", "Hard Bacon"},
      {"a_1hp_50", "Hardest Bacon"},        {"a_rocket_bender", "Rocket Bender"}, {"a_banner_click", "Curious Pig"},
      {"a_skateboard", "No skating!"},      {"a_shield_knock", "Shield Knocker"}, {"a_light_up", "Light them up!"},
      {"a_wrecking_ball", "Wrecking Balls"}};
  return titles;
}

// A Steam value the game can use: present, a finite number and not below 0.
std::optional<double> UsableSteamStat(const std::string& name) {
  const std::optional<double> value = SteamBridge().GetStat(name);
  if (!value || !std::isfinite(*value) || *value < 0) {
    Log("LoadSteamStats: " + name + " is missing or not usable on Steam; keeping the local value");
    return std::nullopt;
  }
  return value;
}

// Runs before the owed bests are handed over, so they are compared with the reset value, not the
// damaged one. Exactly 999999 stays, and a missing value is left alone.
void ResetBuggyStat(const std::string& name) {
  const std::optional<double> value = SteamBridge().GetStat(name);
  if (!value || *value <= kBuggyScore) return;
  SteamBridge().SetStat(name, 0);
  ShowMessage("BUGGY SCORE DETECTED#RESET TO ZERO");
}

// The merged totals win over Steam's when Steam's are lower, so a total never goes back; what
// was merged without Steam is added to Steam's own value.
bool TakeSteamTotals(StatsManager& stats) {
  bool changed = false;
  for (auto& [key, local] : stats.total) {
    const std::optional<double> steam = UsableSteamStat(key);
    if (!steam) continue;
    const auto owed = stats.steamPending.find(key);
    const double pending = owed == stats.steamPending.end() ? 0 : owed->second;
    // Sums add, the combo takes the higher. With Steam at 100 and 30 owed, a sum merges to 130: a
    // local 120 rises to 130, a local 150 stays and Steam is raised to it. A combo of 12 on Steam
    // with 15 owed becomes 15, not 27.
    const double merged = key == kTopComboStat ? std::max(*steam, pending) : *steam + pending;
    local = std::max(local, merged);
    // SetStat stands left of || so that it still runs once changed is true; swapped, totals after
    // the first success would not reach Steam.
    if (local != *steam) changed = SteamBridge().SetStat(key, local) || changed;
  }
  return changed;
}

// Looks only at bests that are owed; BestScoreBeats decides by name whether the owed one replaces
// Steam's.
bool HandSteamBests(const StatsManager& stats) {
  bool changed = false;
  for (const std::string& name : SteamBestStatNames()) {
    const auto owed = stats.steamPending.find(name);
    if (owed == stats.steamPending.end()) continue;
    const std::optional<double> steam = UsableSteamStat(name);
    if (steam && BestScoreBeats(name, owed->second, *steam))
      changed = SteamBridge().SetStat(name, owed->second) || changed;
  }
  return changed;
}
}  // namespace

void StatsManager::OnCreate() {
  persistent = true;
  MapLeaderboards();
  for (const auto& [id, englishTitle] : LegacyTitles()) {
    achieves[id] = 0;
    translates[id] = englishTitle;
  }
  total = TotalStatMap();
  SetupLeaderboardHistory(*this);
  // Read last: the loop and TotalStatMap above would overwrite what the file brought.
  StatsFileRead(*this);
}

void StatsManager::OnSceneStart() {
  statsSaved = false;
  // NewAmounts subtracts these from the run's values. Left over from a fight with 60 kills, they
  // would make the next one's 40 count as nothing.
  sceneMerged.clear();
  bestCurrent = BestScore();
  const Config* config = ConfigInstance();
  const std::string mode = config ? config->mode : kModeClassic;
  bestCurrentStr = BestScoreString(bestCurrent, mode);
  if (SceneIs(kRoomStart)) {
    timer[kTimerSteamLoad] = kSteamLoadDelay;
    Config* writable = ConfigInstance();
    if (writable && hadToFallBack && scoreSent && writable->leadFilter != "me") writable->leadFilter = "me";
  }
}

void StatsManager::OnTimer(int index) {
  // If Steam is not ready yet nothing is marked, so the next RoomStart tries again; statsLoaded
  // keeps later visits from loading twice.
  if (index != kTimerSteamLoad || !Steam() || statsLoaded) return;
  LoadSteamStats(*this);
  GameCheckUnlocks();
}

void StatsManager::OnDrawScreen() {
  if (title.empty()) return;
  std::string text = title;
  std::replace(text.begin(), text.end(), '#', '\n');
  const Config* config = ConfigInstance();
  const double width = eng::SceneView().w;
  eng::DrawSetFont(config ? config->mainFont : 0);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Top);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(0.3);
  eng::DrawTextTransformed(width - 410, 26, text, 0.5, 0.5, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(width - 412, 24, text, 0.5, 0.5, 0);
}

void StatsManager::OnAsync(const eng::AsyncEvent& event) { LeaderboardDownloadTake(*this, event); }

void StatsManager::HashState(StateHasher& h) const {
  for (const StatMap* map : {&total, &steamPending, &sceneMerged, &bestScores})
    for (const auto& [key, value] : *map) h.Text(key), h.Value(value);
  for (bool v : {statsLoaded, statsSaved, saveOwed, scoreSent}) h.Value(v);
  h.Value(bestCurrent);
}

std::optional<double> TotalStatValue(const std::string& key) {
  const StatsManager* stats = eng::First<StatsManager>();
  if (!stats) return 0;
  const auto it = stats->total.find(key);
  if (it == stats->total.end()) return std::nullopt;
  return it->second;
}

void LoadSteamStats(StatsManager& stats) {
  if (!Steam()) return;
  Log("LoadSteamStats");
  ResetBuggyStat("stat_max_kills");
  ResetBuggyStat("stat_max_1hp_kills");
  // From here on SaveSteamStats sends fights straight to Steam instead of adding them to
  // steamPending.
  stats.statsLoaded = true;
  const bool changed = TakeSteamTotals(stats);
  // Called on its own line: joined to the totals by || in one expression, a raised total would
  // skip the bests.
  const bool bestsChanged = HandSteamBests(stats);
  if (changed || bestsChanged) SteamBridge().StoreStats();
  if (stats.steamPending.empty()) return;
  // Steam has what was owed; the file forgets it so it is never handed over twice.
  stats.steamPending.clear();
  stats.saveOwed = !StatsFileWrite(stats);
}

bool ClearSteamStats(StatsManager& stats, bool withAchievements) {
  // Steam is asked first, as a refusal has to leave the local values whole. Were they cleared
  // alone, the next load would bring Steam's totals back.
  if (!NonSteam()) {
    if (!Steam() || !SteamBridge().ResetAllStats(withAchievements)) {
      Log("ClearSteamStats: Steam refused the reset; nothing was cleared");
      return false;
    }
    SteamBridge().StoreStats();
  }
  global.best = 0;
  global.totalKills = global.totalDeaths = 0;
  // Values go to 0 but the keys stay, since the Steam load and the merges walk them to know which
  // stats are kept.
  for (auto& [key, value] : stats.total) value = 0;
  for (auto& [id, flag] : stats.achieves) flag = 0;
  stats.steamPending.clear();
  BestScoresClear();
  AchievementsClear();
  IniSaveData();
  stats.saveOwed = !StatsFileWrite(stats);
  return true;
}
