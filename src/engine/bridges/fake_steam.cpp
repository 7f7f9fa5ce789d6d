/*
 * Plays Steam from memory, with state that a test scripts beforehand and inspects afterwards. Most
 * non-const calls first record themselves as text, then fall back to OfflineSteam if not ready or
 * if the arguments are refused, and otherwise change the state at once and queue a result event.
 * Events wait in pending_ until RunCallbacks moves them to delivered_, and Poll hands those to the
 * caller's queue. Request ids come from one counter, so an event's id matches the value its
 * request returned.
 */
#include "engine/bridges/fake_steam.h"

#include <algorithm>

namespace eng {
namespace {

// Steam's own cap on one peer-to-peer message.
constexpr std::size_t kMaxPacketBytes = 1024 * 1024;

// Gives the filter's text for the call record; a value outside the enum yields "?".
const char* FilterName(LeaderboardFilter filter) {
  switch (filter) {
    case LeaderboardFilter::Top10: return "top10";
    case LeaderboardFilter::AroundUser: return "around_user";
    case LeaderboardFilter::Friends: return "friends";
  }
  return "?";
}

}  // namespace

void FakeSteam::SetReady(bool initialised, bool statsReady) {
  initialised_ = initialised;
  statsReady_ = statsReady;
}

// Also files the name under the user's id, so that PersonaNameOf knows the own user too.
void FakeSteam::SetUser(SteamId user, const std::string& persona, std::uint32_t appId) {
  user_ = user;
  persona_ = persona;
  appId_ = appId;
  personas_[user] = persona;
}

void FakeSteam::SetPersona(SteamId user, const std::string& name) { personas_[user] = name; }

// Replaces the whole board. The rows are kept in the order given and nothing here sorts them, so
// the test must pass them by rank.
void FakeSteam::SetLeaderboard(const std::string& board, std::vector<LeaderboardEntry> rowsByRank) {
  boards_[board] = std::move(rowsByRank);
}

// Sets the list without entering a lobby: the count stays 0 until CreateLobby or JoinLobby sets
// lobby_. Call it before JoinLobby, which keeps the list, but after CreateLobby, which clears it.
void FakeSteam::SetLobbyMembers(std::vector<SteamId> members, SteamId owner) {
  lobbyMembers_ = std::move(members);
  lobbyOwner_ = owner;
}

void FakeSteam::InjectPacket(SteamId sender, std::vector<std::uint8_t> data) {
  inbox_.push_back(P2PPacket{sender, std::move(data)});
}

// Compares the whole recorded text, arguments included. After SetStat("kills", 3) the record is
// "SetStat kills 3.000000", because std::to_string prints six decimals, so asking for "SetStat"
// alone finds nothing.
bool FakeSteam::Called(const std::string& call) const {
  return std::find(calls_.begin(), calls_.end(), call) != calls_.end();
}

std::uint32_t FakeSteam::AppId() const { return initialised_ ? appId_ : OfflineSteam::AppId(); }
SteamId FakeSteam::UserId() const { return initialised_ ? user_ : OfflineSteam::UserId(); }
std::string FakeSteam::PersonaName() const { return initialised_ ? persona_ : OfflineSteam::PersonaName(); }

std::string FakeSteam::PersonaNameOf(SteamId user) {
  // Recorded before the ready check, so a test can also see calls made while Steam was absent.
  Record("PersonaNameOf " + SteamIdText(user));
  if (!initialised_) return OfflineSteam::PersonaNameOf(user);
  auto it = personas_.find(user);
  if (it == personas_.end()) return {};
  pending_.push_back(
      SteamEvent(steam_event::kPersonaName).Set("steamid", SteamIdText(user)).Set("persona_name", it->second));
  return it->second;
}

// Being const, this leaves no record. A stat that was neither scripted nor set gives nullopt, not
// 0.
std::optional<double> FakeSteam::GetStat(const std::string& name) const {
  if (!StatsReady()) return OfflineSteam::GetStat(name);
  auto it = stats_.find(name);
  if (it == stats_.end()) return std::nullopt;
  return it->second;
}

bool FakeSteam::SetStat(const std::string& name, double value) {
  Record("SetStat " + name + " " + std::to_string(value));
  if (!StatsReady()) return OfflineSteam::SetStat(name, value);
  stats_[name] = value;
  return true;
}

bool FakeSteam::StoreStats() {
  Record("StoreStats");
  if (!StatsReady()) return OfflineSteam::StoreStats();
  // Nothing is written anywhere; the count lets a test see how many stores were accepted.
  ++storeCount_;
  return true;
}

bool FakeSteam::ResetAllStats(bool achievementsToo) {
  Record(achievementsToo ? "ResetAllStats achievements" : "ResetAllStats");
  if (!StatsReady()) return OfflineSteam::ResetAllStats(achievementsToo);
  // Keeps the names and sets their values to 0, so GetStat still finds them. The achievements flag
  // shows only in the record.
  for (auto& [name, value] : stats_) value = 0;
  return true;
}

int FakeSteam::FindLeaderboard(const std::string& board) {
  Record("FindLeaderboard " + board);
  if (!initialised_) return OfflineSteam::FindLeaderboard(board);
  const int id = NextRequest();
  pending_.push_back(SteamEvent(steam_event::kLeaderboardFind)
                         .Set("id", id)
                         .Set("lb_name", board)
                         .Set("found", boards_.count(board) ? 1.0 : 0.0));
  return id;
}

int FakeSteam::DownloadLeaderboard(const std::string& board, LeaderboardFilter filter) {
  Record("DownloadLeaderboard " + board + " " + FilterName(filter));
  // A refused download returns the base's -1, uses up no request id and queues no event.
  if (!initialised_ || refuseDownloads_) return OfflineSteam::DownloadLeaderboard(board, filter);
  const int id = NextRequest();
  AsyncEvent event = SteamEvent(steam_event::kLeaderboardDownload).Set("id", id).Set("lb_name", board);
  auto it = boards_.find(board);
  // The rows are picked now, not on delivery, so changing the board while results are held does
  // not alter this answer. An unknown board gives status 0 and no rows.
  const auto rows = it == boards_.end() ? std::vector<LeaderboardEntry>{}
                                        : SelectLeaderboardRows(it->second, filter, user_, friends_);
  event.Set("status", it == boards_.end() ? 0.0 : 1.0)
      .Set("num_entries", static_cast<double>(rows.size()))
      .Set("entries", LeaderboardEntriesJson(rows));
  pending_.push_back(std::move(event));
  return id;
}

bool FakeSteam::OpenOverlayUrl(const std::string& url) {
  Record("OpenOverlayUrl " + url);
  if (!initialised_) return OfflineSteam::OpenOverlayUrl(url);
  openedUrl_ = url;
  return true;
}

bool FakeSteam::OpenOverlayFriends() {
  Record("OpenOverlayFriends");
  return initialised_;
}

// Reports a request once and then clears it. One made before SetReady is not lost, since the flag
// is cleared only when it is reported.
bool FakeSteam::ScreenshotRequested() {
  const bool requested = initialised_ && screenshotRequested_;
  if (requested) screenshotRequested_ = false;
  return requested;
}

bool FakeSteam::AddScreenshot(const std::string& pngPath, int width, int height) {
  Record("AddScreenshot " + pngPath + " " + std::to_string(width) + "x" + std::to_string(height));
  if (!initialised_ || width <= 0 || height <= 0) return OfflineSteam::AddScreenshot(pngPath, width, height);
  screenshots_.push_back(pngPath);
  return true;
}

// Shared by create and join. The lobby state changes at once and only the event waits. The user is
// added if absent and becomes owner if there is none: members 7 and 8 with owner 7, joined by user
// 5, become 7, 8, 5 and the owner stays 7.
void FakeSteam::EnterLobby(const char* eventType, SteamId lobby) {
  lobby_ = lobby;
  if (std::find(lobbyMembers_.begin(), lobbyMembers_.end(), user_) == lobbyMembers_.end())
    lobbyMembers_.push_back(user_);
  if (lobbyOwner_ == 0) lobbyOwner_ = user_;
  AsyncEvent event = SteamEvent(eventType);
  SetLobbyFields(event, lobby).Set("success", 1.0);
  pending_.push_back(std::move(event));
}

bool FakeSteam::CreateLobby(LobbyType type, int maxMembers) {
  Record("CreateLobby " + std::to_string(static_cast<int>(type)) + " " + std::to_string(maxMembers));
  if (!initialised_ || maxMembers < 1) return OfflineSteam::CreateLobby(type, maxMembers);
  // Drops members scripted earlier, so the creator starts alone and as owner. The member limit is
  // checked to be at least 1 but not enforced afterwards.
  lobbyMembers_.clear();
  lobbyOwner_ = user_;
  EnterLobby(steam_event::kLobbyCreated, nextLobby_++);
  return true;
}

bool FakeSteam::JoinLobby(SteamId lobby) {
  Record("JoinLobby " + SteamIdText(lobby));
  if (!initialised_ || lobby == 0) return OfflineSteam::JoinLobby(lobby);
  EnterLobby(steam_event::kLobbyJoined, lobby);
  return true;
}

// Runs whether ready or not, and also wipes members and owner set through SetLobbyMembers.
void FakeSteam::LeaveLobby() {
  Record("LeaveLobby");
  lobby_ = 0;
  lobbyOwner_ = 0;
  lobbyMembers_.clear();
  lobbyData_.clear();
}

SteamId FakeSteam::LobbyId() const { return initialised_ ? lobby_ : OfflineSteam::LobbyId(); }

int FakeSteam::LobbyMemberCount() const {
  return initialised_ && lobby_ ? static_cast<int>(lobbyMembers_.size()) : OfflineSteam::LobbyMemberCount();
}

SteamId FakeSteam::LobbyMember(int index) const {
  // The count is 0 when not ready or outside a lobby, so this one check covers those cases as
  // well.
  if (index < 0 || index >= LobbyMemberCount()) return OfflineSteam::LobbyMember(index);
  return lobbyMembers_[static_cast<std::size_t>(index)];
}

SteamId FakeSteam::LobbyOwner() const { return initialised_ && lobby_ ? lobbyOwner_ : OfflineSteam::LobbyOwner(); }

bool FakeSteam::SetLobbyData(const std::string& key, const std::string& value) {
  Record("SetLobbyData " + key + " " + value);
  if (!initialised_ || !lobby_) return OfflineSteam::SetLobbyData(key, value);
  lobbyData_[key] = value;
  return true;
}

std::string FakeSteam::LobbyData(const std::string& key) const {
  auto it = lobbyData_.find(key);
  return initialised_ && lobby_ && it != lobbyData_.end() ? it->second : OfflineSteam::LobbyData(key);
}

bool FakeSteam::SendPacket(SteamId to, const std::uint8_t* bytes, std::size_t size, P2PSend type) {
  // Refused packets are recorded too, whereas sentPackets_ holds only accepted ones.
  Record("SendPacket " + SteamIdText(to) + " " + std::to_string(size));
  if (!initialised_ || to == 0 || bytes == nullptr || size == 0 || size > kMaxPacketBytes)
    return OfflineSteam::SendPacket(to, bytes, size, type);
  sentPackets_.push_back(SentPacket{to, std::vector<std::uint8_t>(bytes, bytes + size), type});
  return true;
}

std::optional<P2PPacket> FakeSteam::ReadPacket() {
  if (!initialised_ || inbox_.empty()) return OfflineSteam::ReadPacket();
  P2PPacket packet = std::move(inbox_.front());
  inbox_.pop_front();
  return packet;
}

// The query's fields go into the record but do not filter: each accepted query returns the full
// item list as it stands at the call.
int FakeSteam::QueryUserItems(const WorkshopQuery& query) {
  Record("QueryUserItems " + std::to_string(query.list) + " " + std::to_string(query.match) + " " +
         std::to_string(query.sort) + " " + std::to_string(query.page));
  if (!initialised_) return OfflineSteam::QueryUserItems(query);
  const int id = NextRequest();
  pending_.push_back(SteamEvent(steam_event::kWorkshopQuery)
                         .Set("id", id)
                         .Set("result", 1.0)
                         .Set("num_results", static_cast<double>(workshopItems_.size()))
                         .Set("results_list", WorkshopItemsJson(workshopItems_)));
  return id;
}

int FakeSteam::CreateWorkshopItem(std::uint32_t appId, int fileType) {
  Record("CreateWorkshopItem " + std::to_string(appId) + " " + std::to_string(fileType));
  if (!initialised_) return OfflineSteam::CreateWorkshopItem(appId, fileType);
  const int id = NextRequest();
  const std::uint64_t item = nextPublishedId_++;
  // Added at once, so a following query lists the item even before the creation event is
  // delivered.
  workshopItems_.push_back(WorkshopItem{item, ""});
  pending_.push_back(SteamEvent(steam_event::kWorkshopCreateItem)
                         .Set("id", id)
                         .Set("result", 1.0)
                         .Set("published_file_id", static_cast<double>(item)));
  return id;
}

// Any nonzero item id is accepted, whether or not it was created here. The update is kept for
// inspection and workshopItems_ is not changed.
int FakeSteam::SubmitItemUpdate(const WorkshopItemUpdate& update) {
  Record("SubmitItemUpdate " + std::to_string(update.itemId));
  if (!initialised_ || update.itemId == 0) return OfflineSteam::SubmitItemUpdate(update);
  const int id = NextRequest();
  submittedUpdates_.push_back(update);
  updateRequests_.insert(id);
  pending_.push_back(SteamEvent(steam_event::kWorkshopItemUpdate).Set("id", id).Set("result", 1.0));
  return id;
}

// Answers "done" for a submitted request even while its result event is held, and goes on doing
// so, as ids are not removed from the set.
std::optional<WorkshopUpdateProgress> FakeSteam::ItemUpdateProgress(int request) const {
  if (!initialised_ || !updateRequests_.count(request)) return OfflineSteam::ItemUpdateProgress(request);
  return WorkshopUpdateProgress{0, "done", 0, 0};
}

void FakeSteam::RunCallbacks() {
  // Held events stay in pending_ in their order, and the first pump after the release moves them
  // all.
  if (holdResults_) return;
  for (AsyncEvent& event : pending_) delivered_.push_back(std::move(event));
  pending_.clear();
}

// Events that an earlier RunCallbacks had moved are still handed over while results are held.
void FakeSteam::Poll(AsyncQueue& queue) {
  RunCallbacks();
  for (AsyncEvent& event : delivered_) queue.Push(std::move(event));
  delivered_.clear();
}

}  // namespace eng
