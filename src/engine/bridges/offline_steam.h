/*
 * Gives each call of the Steam interface a fixed answer that means failure or nothing there,
 * keeping no state. It is also the base of the other Steam classes here: they override what they
 * support and inherit the refusal for the rest. FakeSteam goes further and calls these methods by
 * name when it is not ready or refuses an argument, so changing an answer here changes its answers
 * too.
 */
#pragma once
#include "engine/bridges/steam_bridge.h"

namespace eng {

// Steam when it is absent: never ready, every call answers false, 0, empty or -1, and no
// event ever arrives.
class OfflineSteam : public SteamBridge {
 public:
  bool IsInitialised() const override { return false; }
  bool StatsReady() const override { return false; }

  std::uint32_t AppId() const override { return 0; }
  SteamId UserId() const override { return 0; }
  std::string PersonaName() const override { return {}; }
  std::string PersonaNameOf(SteamId) override { return {}; }

  // Nullopt rather than 0, so a caller can tell a missing statistic from one whose value is 0.
  std::optional<double> GetStat(const std::string&) const override { return std::nullopt; }
  bool SetStat(const std::string&, double) override { return false; }
  bool StoreStats() override { return false; }
  bool ResetAllStats(bool) override { return false; }

  // Requests that return an id answer -1, and no event follows, so a caller must not wait for one.
  int FindLeaderboard(const std::string&) override { return -1; }
  int DownloadLeaderboard(const std::string&, LeaderboardFilter) override { return -1; }

  bool OverlayActive() const override { return false; }
  bool OpenOverlayUrl(const std::string&) override { return false; }
  bool OpenOverlayFriends() override { return false; }
  bool ScreenshotRequested() override { return false; }
  bool AddScreenshot(const std::string&, int, int) override { return false; }

  bool CreateLobby(LobbyType, int) override { return false; }
  bool JoinLobby(SteamId) override { return false; }
  void LeaveLobby() override {}
  SteamId LobbyId() const override { return 0; }
  int LobbyMemberCount() const override { return 0; }
  SteamId LobbyMember(int) const override { return 0; }
  SteamId LobbyOwner() const override { return 0; }
  bool SetLobbyData(const std::string&, const std::string&) override { return false; }
  std::string LobbyData(const std::string&) const override { return {}; }

  bool SendPacket(SteamId, const std::uint8_t*, std::size_t, P2PSend) override { return false; }
  std::optional<P2PPacket> ReadPacket() override { return std::nullopt; }

  int QueryUserItems(const WorkshopQuery&) override { return -1; }
  int CreateWorkshopItem(std::uint32_t, int) override { return -1; }
  int SubmitItemUpdate(const WorkshopItemUpdate&) override { return -1; }
  std::optional<WorkshopUpdateProgress> ItemUpdateProgress(int) const override { return std::nullopt; }

  void RunCallbacks() override {}
  // Leaves the queue untouched; a subclass that produces events has to override this to deliver
  // them.
  void Poll(AsyncQueue&) override {}
};

}  // namespace eng
