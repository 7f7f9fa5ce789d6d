#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async.h"
#include "engine/bridges/steam_types.h"

namespace eng {

// What the game asks of Steam. Results of requests arrive as AsyncKind::Steam events
// (field "event_type", see steam_types.h) when the bridge is polled; calls that return a
// request id return -1 when Steam cannot take the request.
class SteamBridge : public AsyncSource {
 public:
  // The two readiness queries: the client is up, and the user's statistics have arrived.
  virtual bool IsInitialised() const = 0;
  virtual bool StatsReady() const = 0;

  virtual std::uint32_t AppId() const = 0;
  virtual SteamId UserId() const = 0;
  std::uint32_t AccountId() const { return static_cast<std::uint32_t>(UserId() & 0xffffffffu); }
  virtual std::string PersonaName() const = 0;
  // The name known now ("" if none); a "user_persona_name" event follows once it is known.
  virtual std::string PersonaNameOf(SteamId user) = 0;

  virtual std::optional<double> GetStat(const std::string& name) const = 0;
  virtual bool SetStat(const std::string& name, double value) = 0;
  virtual bool StoreStats() = 0;
  virtual bool ResetAllStats(bool achievementsToo) = 0;

  virtual int FindLeaderboard(const std::string& board) = 0;
  // Finds the board and downloads the rows the filter names, in one request.
  virtual int DownloadLeaderboard(const std::string& board, LeaderboardFilter filter) = 0;

  virtual bool OverlayActive() const = 0;
  virtual bool OpenOverlayUrl(const std::string& url) = 0;
  // Opens the overlay at the friends list, where a friend can be invited to the lobby.
  virtual bool OpenOverlayFriends() = 0;
  // True once per screenshot the user asked for.
  virtual bool ScreenshotRequested() = 0;
  virtual bool AddScreenshot(const std::string& pngPath, int width, int height) = 0;

  virtual bool CreateLobby(LobbyType type, int maxMembers) = 0;
  virtual bool JoinLobby(SteamId lobby) = 0;
  virtual void LeaveLobby() = 0;
  virtual SteamId LobbyId() const = 0;
  virtual int LobbyMemberCount() const = 0;
  virtual SteamId LobbyMember(int index) const = 0;
  virtual SteamId LobbyOwner() const = 0;
  virtual bool SetLobbyData(const std::string& key, const std::string& value) = 0;
  virtual std::string LobbyData(const std::string& key) const = 0;

  virtual bool SendPacket(SteamId to, const std::uint8_t* bytes, std::size_t size, P2PSend type) = 0;
  // The next waiting packet, whole, with its sender.
  virtual std::optional<P2PPacket> ReadPacket() = 0;

  virtual int QueryUserItems(const WorkshopQuery& query) = 0;
  virtual int CreateWorkshopItem(std::uint32_t appId, int fileType) = 0;
  virtual int SubmitItemUpdate(const WorkshopItemUpdate& update) = 0;
  virtual std::optional<WorkshopUpdateProgress> ItemUpdateProgress(int request) const = 0;

  // Lets Steam deliver what it has; Poll pumps too.
  virtual void RunCallbacks() = 0;
};

}  // namespace eng
