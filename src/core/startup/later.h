#pragma once
#include <map>
#include <optional>
#include <string>

class Camera;
namespace eng {
struct AsyncEvent;
}

// Core's calls into the later subsystems (fight flow, progress, front end, ball game). Only the
// start-up wiring defines them, so the rest of core includes none of those folders.
namespace later {

// Front end.
void PauseGame();
void ShowMessage(const std::string& text);
bool MenuOpen();
void SetUpAds();
// A message from the web portal's page.
void PortalMessage(const eng::AsyncEvent& event);
// The rotate-device cover over a window too tall for its width, unless one is up.
void ShowRotateCover();
void RemoveChatBubbles();
// The texts that the front end and progress keep outside the lookup follow a new language.
void LanguageChanged();

// Fight flow.
void GameGoBack();
void CreateLevelForeground();
void LevelSet(const std::string& id);
void PlaceLevelProps(Camera& camera);
// The scripted spawn queue's counts for the debug line ("" without a queue).
std::string SpawnQueueText();

// Progress.
void StatsSetBestKills(double kills);
// The best scores by key; null before the statistics object exists.
const std::map<std::string, double>* BestScores();

// Ball game.
void SteamNetworkEvent(const eng::AsyncEvent& event);

}  // namespace later
