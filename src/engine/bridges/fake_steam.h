/*
 * Declares an in-memory Steam whose state is shared by two sides: the scripting methods fill it,
 * and the overridden interface reads and changes it as the game calls in. The scripting methods
 * leave no call record and work before SetReady, so a test can prepare everything first and then
 * switch Steam on. Two lists carry the events, one for results still waiting and one for those
 * already pumped, which is what makes holding results possible.
 */
#pragma once
#include <deque>
#include <map>
#include <set>

#include "engine/bridges/offline_steam.h"

namespace eng {

// A scriptable Steam for tests. Until SetReady it answers exactly as OfflineSteam does.
// Once ready it serves what the test set up (user, stats, boards, lobby members, packets,
// Workshop items), records every call by name, and delivers the results of requests as
// events at the next pump or poll (unless results are held).
class FakeSteam : public OfflineSteam {
 public:
  // One accepted packet with its own copy of the bytes, so it stays valid after the sender's
  // buffer is gone.
  struct SentPacket {
    SteamId to = 0;
    std::vector<std::uint8_t> data;
    P2PSend type = P2PSend::Reliable;
  };

  // Scripting.
  void SetReady(bool initialised, bool statsReady);
  void SetUser(SteamId user, const std::string& persona, std::uint32_t appId = 480);
  void SetPersona(SteamId user, const std::string& name);
  // Sets the value directly, without the record and the ready check that SetStat has.
  void ScriptStat(const std::string& name, double value) { stats_[name] = value; }
  void SetLeaderboard(const std::string& board, std::vector<LeaderboardEntry> rowsByRank);
  // Passed to SelectLeaderboardRows with each download; it affects nothing else here.
  void SetFriends(std::set<SteamId> friends) { friends_ = std::move(friends); }
  void SetOverlayActive(bool active) { overlay_ = active; }
  void RequestScreenshot() { screenshotRequested_ = true; }
  void SetLobbyMembers(std::vector<SteamId> members, SteamId owner);
  void InjectPacket(SteamId sender, std::vector<std::uint8_t> data);
  void SetWorkshopItems(std::vector<WorkshopItem> items) { workshopItems_ = std::move(items); }
  // Joins the same line as request results, so it keeps its place among them and is held back with
  // them. It is delivered even if Steam was never made ready.
  void QueueEvent(AsyncEvent event) { pending_.push_back(std::move(event)); }
  // While held, results wait (as a slow network would) until released.
  void HoldResults(bool hold) { holdResults_ = hold; }
  // While refusing, leaderboard downloads answer -1 (a busy or offline client).
  void RefuseDownloads(bool refuse) { refuseDownloads_ = refuse; }

  // What the game did.
  const std::vector<std::string>& calls() const { return calls_; }
  bool Called(const std::string& call) const;
  const std::map<std::string, double>& stats() const { return stats_; }
  const std::vector<SentPacket>& sentPackets() const { return sentPackets_; }
  const std::vector<WorkshopItemUpdate>& submittedUpdates() const { return submittedUpdates_; }
  const std::vector<std::string>& screenshots() const { return screenshots_; }
  std::string openedUrl() const { return openedUrl_; }
  int storeCount() const { return storeCount_; }

  bool IsInitialised() const override { return initialised_; }
  // Needs both flags: SetReady(false, true) still reports the statistics as not ready.
  bool StatsReady() const override { return initialised_ && statsReady_; }
  std::uint32_t AppId() const override;
  SteamId UserId() const override;
  std::string PersonaName() const override;
  std::string PersonaNameOf(SteamId user) override;

  std::optional<double> GetStat(const std::string& name) const override;
  bool SetStat(const std::string& name, double value) override;
  bool StoreStats() override;
  bool ResetAllStats(bool achievementsToo) override;

  int FindLeaderboard(const std::string& board) override;
  int DownloadLeaderboard(const std::string& board, LeaderboardFilter filter) override;

  bool OverlayActive() const override { return initialised_ && overlay_; }
  bool OpenOverlayUrl(const std::string& url) override;
  bool OpenOverlayFriends() override;
  bool ScreenshotRequested() override;
  bool AddScreenshot(const std::string& pngPath, int width, int height) override;

  bool CreateLobby(LobbyType type, int maxMembers) override;
  bool JoinLobby(SteamId lobby) override;
  void LeaveLobby() override;
  SteamId LobbyId() const override;
  int LobbyMemberCount() const override;
  SteamId LobbyMember(int index) const override;
  SteamId LobbyOwner() const override;
  bool SetLobbyData(const std::string& key, const std::string& value) override;
  std::string LobbyData(const std::string& key) const override;

  bool SendPacket(SteamId to, const std::uint8_t* bytes, std::size_t size, P2PSend type) override;
  std::optional<P2PPacket> ReadPacket() override;

  int QueryUserItems(const WorkshopQuery& query) override;
  int CreateWorkshopItem(std::uint32_t appId, int fileType) override;
  int SubmitItemUpdate(const WorkshopItemUpdate& update) override;
  std::optional<WorkshopUpdateProgress> ItemUpdateProgress(int request) const override;

  void RunCallbacks() override;
  void Poll(AsyncQueue& queue) override;

 private:
  void Record(const std::string& call) { calls_.push_back(call); }
  // Counts up from 1, so an accepted request is never mistaken for the -1 of a refused one.
  int NextRequest() { return nextRequest_++; }
  void EnterLobby(const char* eventType, SteamId lobby);

  bool initialised_ = false;
  bool statsReady_ = false;
  // Stops only the move from pending_ to delivered_; calls still change state and return their
  // ids.
  bool holdResults_ = false;
  bool refuseDownloads_ = false;
  SteamId user_ = 0;
  std::string persona_;
  std::uint32_t appId_ = 0;
  std::map<SteamId, std::string> personas_;
  std::map<std::string, double> stats_;
  std::map<std::string, std::vector<LeaderboardEntry>> boards_;
  std::set<SteamId> friends_;
  bool overlay_ = false;
  bool screenshotRequested_ = false;
  std::vector<std::string> screenshots_;
  std::string openedUrl_;
  int storeCount_ = 0;
  // 0 means in no lobby, and the count, owner and lobby data then answer as offline.
  SteamId lobby_ = 0;
  // The id for the next created lobby, raised by one each time. It must not be 0, which would read
  // as no lobby.
  SteamId nextLobby_ = 0x0186000000000001ull;
  SteamId lobbyOwner_ = 0;
  // May be filled before a lobby is entered; LobbyMemberCount hides it until then.
  std::vector<SteamId> lobbyMembers_;
  std::map<std::string, std::string> lobbyData_;
  std::deque<P2PPacket> inbox_;
  std::vector<SentPacket> sentPackets_;
  std::vector<WorkshopItem> workshopItems_;
  std::vector<WorkshopItemUpdate> submittedUpdates_;
  // Ids returned by SubmitItemUpdate, which ItemUpdateProgress uses to tell an update request from
  // other ids.
  std::set<int> updateRequests_;
  std::uint64_t nextPublishedId_ = 1000001;
  int nextRequest_ = 1;
  std::vector<std::string> calls_;
  // Results not yet pumped, in the order the requests were made.
  std::vector<AsyncEvent> pending_;
  // Results that RunCallbacks has released and the next Poll will hand over and clear.
  std::vector<AsyncEvent> delivered_;
};

}  // namespace eng
