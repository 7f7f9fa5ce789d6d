#pragma once
// The "steam" release's local stand-in for Steam: ready at once, its statistics and boards in
// the save folder, and lobbies and peer-to-peer packets between processes on this machine
// through the broker (steam_broker.h) on 127.0.0.1.
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/bridges/broker_protocol.h"
#include "engine/bridges/offline_steam.h"
#include "engine/net/tcp_network.h"
#include "engine/services/ini_file.h"
#include "engine/services/save_folder.h"

namespace eng {

// Who this process is and where its broker listens; from "steam_standin.ini" in the save folder.
struct StandInConfig {
  SteamId user = 0;
  std::string persona;
  std::uint16_t brokerPort = 0;
  SteamId inviter = 0;  // a user whose lobby this one is invited to, 0 none
};

inline constexpr const char* kStandInConfigFile = "steam_standin.ini";
inline constexpr const char* kStandInStatsFile = "steam_standin_stats.ini";
// One file per board: "steam_standin_board_" + the board's name + ".json", {"entries":[...]}.
std::string StandInBoardFile(const std::string& board);

// The config, or nullopt (logged) when the file is missing or names no user or port.
std::optional<StandInConfig> ReadStandInConfig(const SaveFolder& folder);

class BrokerSteam : public OfflineSteam {
 public:
  BrokerSteam(StandInConfig config, SaveFolder folder);
  ~BrokerSteam() override;

  bool IsInitialised() const override { return true; }
  bool StatsReady() const override { return true; }
  std::uint32_t AppId() const override { return 480; }
  SteamId UserId() const override { return config_.user; }
  std::string PersonaName() const override { return config_.persona; }
  std::string PersonaNameOf(SteamId user) override;

  std::optional<double> GetStat(const std::string& name) const override;
  bool SetStat(const std::string& name, double value) override;
  bool StoreStats() override;
  bool ResetAllStats(bool achievementsToo) override;

  int FindLeaderboard(const std::string& board) override;
  int DownloadLeaderboard(const std::string& board, LeaderboardFilter filter) override;

  // No overlay here: the request is logged.
  bool OpenOverlayFriends() override;

  bool CreateLobby(LobbyType type, int maxMembers) override;
  bool JoinLobby(SteamId lobby) override;
  void LeaveLobby() override;
  SteamId LobbyId() const override { return lobby_; }
  int LobbyMemberCount() const override { return lobby_ ? static_cast<int>(members_.size()) : 0; }
  SteamId LobbyMember(int index) const override;
  SteamId LobbyOwner() const override { return lobby_ ? owner_ : 0; }

  bool SendPacket(SteamId to, const std::uint8_t* bytes, std::size_t size, P2PSend type) override;
  std::optional<P2PPacket> ReadPacket() override;

  void RunCallbacks() override;
  void Poll(AsyncQueue& queue) override;

  // True while the broker connection stands.
  bool Connected() const;

 private:
  void Connect();
  void Tell(const broker::Message& message);
  void Heard(const broker::Message& message);
  std::vector<LeaderboardEntry> Board(const std::string& board) const;

  StandInConfig config_;
  SaveFolder folder_;
  IniFile stats_;
  TcpNetwork network_;
  AsyncQueue networkEvents_;
  broker::Stream stream_;
  int socket_ = -1;
  bool connected_ = false;
  int retryIn_ = 0;
  std::vector<std::vector<std::uint8_t>> outbox_;  // what waits for the connection
  SteamId lobby_ = 0, owner_ = 0;
  std::vector<SteamId> members_;
  std::map<SteamId, std::string> personas_;
  std::deque<P2PPacket> inbox_;
  std::vector<AsyncEvent> events_;
  int nextRequest_ = 1;
};

}  // namespace eng
