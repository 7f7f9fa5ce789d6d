#pragma once
#include <string>

#include "engine/game_api.h"

// One per online match: holds the balls while waiting, keeps an eye on the lobby (a member
// gone, the owner changed) and draws the network lines.
class MpControl : public eng::Instance {
 public:
  static constexpr int kCheckEvery = 10;
  static constexpr double kInfoBelow = 128;
  // The players line stands in the bottom left corner.
  static constexpr double kPlayersInset = 5, kPlayersScale = 0.6;

  std::string info;
  std::string mode = "client";  // "server" on the host and after taking over
  std::string type = "steam";
  std::string state = "waiting";
  int step = 0;
  int minPlayers = 2;

  void OnFrame() override;
  void OnKeyPress(int key) override;
  void OnDrawScreen() override;
};

inline constexpr const char* kMpWaiting = "waiting";
inline constexpr const char* kMpActive = "active";
inline constexpr const char* kWaitingText = "WAITING FOR ANOTHER#PLAYER TO JOIN!";

// The scene's match control; null outside an online match.
MpControl* TheMpControl();
// The screen height where the players line begins; the view's bottom outside an online match.
double MpPlayersLineTop();
