#pragma once
#include <string>

#include "core/ids.h"
#include "engine/game_api.h"

// The front end's menus; the controller only keeps which one comes back.
enum class MenuKind;

// The one controller: builds start-up in order, runs the per-scene work, owns the global keys
// and draws the game-over tip and the developer line. Lives as long as the game runs.
class GameControl : public eng::Instance {
 public:
  static constexpr int kTimerCentre = 0, kTimerFirstMenu = 2;

  std::string state = kStateNone;
  std::string tip;
  MenuKind lastMenu{};  // set at creation
  bool showMainMenu = true;
  int overlayCheckFreq = 10, overlayCheckStep = 10;
  int gameSpeedMin = 15, gameSpeedNorm = 60, gameSpeedInc = 3, gameSpeedDec = 3;
  int spawns = 0;

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnKeyPress(int key) override;
  void OnEndFrame() override;
  void OnDrawEnd() override;
  void OnDrawScreen() override;
  void OnSceneStart() override;
  void OnSceneEnd() override;
  void OnGameEnd() override;
  void OnDraw() override {}

 private:
  void StartScene();
  void ChooseFirstMenu();
  void PollSteamOverlay();
  void FaceTheMouse();
  void DeveloperSlowMotion();
  void DrawFamilySafeBadge();
  void DrawDebugLine();
};

// Frees the start-up state (particles, statistics object, catalogues).
void GameCleanup();
// Removes the menu-screen props of the interface.
void InterfaceClear();
// Ends the game.
void GameExit();
