/*
 * Answers the Steam interface from files in the save folder and from one TCP connection to the
 * broker. Lobby and packet requests go out through Tell, which queues them while the connection is
 * down. Replies arrive in RunCallbacks, are decoded by the stream and passed to Heard, which
 * updates the lobby state, the names, the inbox or the event list. Poll pumps once and then moves
 * the gathered events to the caller's queue, so a caller has to keep polling to connect, to retry
 * and to hear anything. Statistics and boards never go through the broker.
 */
#include "engine/bridges/broker_steam.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/services/whole_file.h"

namespace eng {

using broker::Message;
using broker::Op;

namespace {

constexpr const char* kSection = "steam";
constexpr const char* kStats = "stats";
constexpr int kRetryPolls = 60;  // about a second of frames between tries to reach the broker
constexpr std::size_t kMaxBoardBytes = 1024 * 1024;

std::optional<SteamId> IdAt(const IniFile& ini, const char* key) {
  return SteamIdFromText(ini.ReadText(kSection, key, ""));
}

}  // namespace

std::string StandInBoardFile(const std::string& board) { return "steam_standin_board_" + board + ".json"; }

std::optional<StandInConfig> ReadStandInConfig(const SaveFolder& folder) {
  if (!folder.FileExists(kStandInConfigFile)) return std::nullopt;
  IniFile ini;
  ini.Open(folder, kStandInConfigFile);
  StandInConfig config;
  config.user = IdAt(ini, "user").value_or(0);
  // The limit counts bytes, not characters.
  config.persona = ini.ReadText(kSection, "persona", "Player").substr(0, broker::kMaxPersonaBytes);
  // Read as a double so that the range check below sees the number as written: 70000 is refused
  // there, where a direct cast to 16 bits would wrap it to 4464. A missing port reads as 0 and
  // fails the same check.
  const double port = ini.ReadNumber(kSection, "broker_port", 0);
  config.inviter = IdAt(ini, "inviter").value_or(0);
  ini.Close();
  if (config.user == 0 || port < 1 || port > 65535) {
    LogWrite(std::string("steam stand-in: ") + kStandInConfigFile + " needs a user id and a broker port");
    return std::nullopt;
  }
  config.brokerPort = static_cast<std::uint16_t>(port);
  return config;
}

BrokerSteam::BrokerSteam(StandInConfig config, SaveFolder folder)
    : config_(std::move(config)), folder_(std::move(folder)) {
  stats_.Open(folder_, kStandInStatsFile);
  // The own name is known from the start, so PersonaNameOf can answer for this user before the
  // broker has said anything.
  personas_[config_.user] = config_.persona;
  Connect();
}

BrokerSteam::~BrokerSteam() { stats_.Close(); }

// Only starts an attempt and rearms the retry countdown. The outcome comes later as a
// NonBlockingConnect event in RunCallbacks, which is where connected_ is set.
void BrokerSteam::Connect() {
  socket_ = network_.Connect("127.0.0.1", config_.brokerPort);
  retryIn_ = kRetryPolls;
}

bool BrokerSteam::Connected() const { return connected_; }

// Returns the name at once and also queues it as an event. An unknown user gives an empty string
// and no event. Heard calls this just for the event.
std::string BrokerSteam::PersonaNameOf(SteamId user) {
  auto it = personas_.find(user);
  if (it == personas_.end()) return {};
  events_.push_back(SteamEvent(steam_event::kPersonaName).Set("steamid", SteamIdText(user)).Set("persona_name", it->second));
  return it->second;
}

std::optional<double> BrokerSteam::GetStat(const std::string& name) const {
  if (!stats_.KeyExists(kStats, name)) return std::nullopt;
  return stats_.ReadNumber(kStats, name, 0);
}

bool BrokerSteam::SetStat(const std::string& name, double value) {
  stats_.WriteNumber(kStats, name, value);
  return true;
}

bool BrokerSteam::StoreStats() { return stats_.Save(); }

// Removes the whole section, so GetStat then answers nullopt, not 0. The result is that of the
// save; the argument has no effect.
bool BrokerSteam::ResetAllStats(bool) {
  stats_.DeleteSection(kStats);
  return stats_.Save();
}

std::vector<LeaderboardEntry> BrokerSteam::Board(const std::string& board) const {
  const FileBytes file = folder_.Read(StandInBoardFile(board), kMaxBoardBytes);
  if (file.status != ReadStatus::Ok) return {};
  auto rows = ParseLeaderboardEntries(file.bytes);
  if (!rows) {
    LogWrite("steam stand-in: the board " + board + " is not readable; shown empty");
    return {};
  }
  // The file may list its rows in any order, but they leave here by rank. Rows that share a rank
  // may come out either way round, since std::sort is not stable.
  std::sort(rows->begin(), rows->end(), [](const auto& a, const auto& b) { return a.rank < b.rank; });
  return *rows;
}

// The returned id is repeated in the event that the next Poll delivers, which lets the caller
// match answer to request. Downloads draw from the same counter, so the ids of the two kinds do
// not collide.
int BrokerSteam::FindLeaderboard(const std::string& board) {
  const int id = nextRequest_++;
  const bool found = folder_.FileExists(StandInBoardFile(board));
  events_.push_back(SteamEvent(steam_event::kLeaderboardFind).Set("id", id).Set("lb_name", board).Set("found", found ? 1.0 : 0.0));
  return id;
}

int BrokerSteam::DownloadLeaderboard(const std::string& board, LeaderboardFilter filter) {
  const int id = nextRequest_++;
  const bool found = folder_.FileExists(StandInBoardFile(board));
  // The last argument is the friends set, which is empty because this class keeps no friends list.
  const auto rows = SelectLeaderboardRows(Board(board), filter, config_.user, {});
  events_.push_back(SteamEvent(steam_event::kLeaderboardDownload)
                        .Set("id", id)
                        .Set("lb_name", board)
                        .Set("status", found ? 1.0 : 0.0)
                        .Set("num_entries", static_cast<double>(rows.size()))
                        .Set("entries", LeaderboardEntriesJson(rows)));
  return id;
}

bool BrokerSteam::OpenOverlayFriends() {
  LogWrite("steam stand-in: the overlay's friends list was asked for");
  return true;
}

// True means the request was sent or queued, not that a lobby exists; LobbyId changes only when
// the broker's answer reaches Heard. The lobby type is not passed on.
bool BrokerSteam::CreateLobby(LobbyType, int maxMembers) {
  if (maxMembers < 1) return false;
  Message create = broker::Say(Op::Create);
  create.count = maxMembers;
  Tell(create);
  return true;
}

bool BrokerSteam::JoinLobby(SteamId lobby) {
  if (lobby == 0) return false;
  Tell(broker::Say(Op::Join, lobby));
  return true;
}

// Clears the local state at once, without waiting for an answer. A second call finds lobby_ at 0
// and sends nothing.
void BrokerSteam::LeaveLobby() {
  if (lobby_ == 0) return;
  Tell(broker::Say(Op::Leave));
  lobby_ = owner_ = 0;
  members_.clear();
}

SteamId BrokerSteam::LobbyMember(int index) const {
  if (index < 0 || index >= LobbyMemberCount()) return 0;
  return members_[static_cast<std::size_t>(index)];
}

// The bytes are copied, so the caller may reuse its buffer straight away. The send type is
// ignored, as everything travels over the one TCP connection.
bool BrokerSteam::SendPacket(SteamId to, const std::uint8_t* bytes, std::size_t size, P2PSend) {
  if (to == 0 || bytes == nullptr || size == 0 || size > broker::kMaxMessageBytes - 16) return false;
  Tell(broker::SayBytes(Op::Send, to, std::vector<std::uint8_t>(bytes, bytes + size)));
  return true;
}

std::optional<P2PPacket> BrokerSteam::ReadPacket() {
  if (inbox_.empty()) return std::nullopt;
  P2PPacket packet = std::move(inbox_.front());
  inbox_.pop_front();
  return packet;
}

void BrokerSteam::Tell(const Message& message) {
  std::vector<std::uint8_t> bytes = broker::Encode(message);
  if (bytes.empty()) return;
  if (connected_) {
    network_.Send(socket_, bytes);
  } else {
    // Kept already encoded and in call order; RunCallbacks sends these once the connection is up.
    outbox_.push_back(std::move(bytes));
  }
}

void BrokerSteam::Heard(const Message& m) {
  switch (m.op) {
    case Op::Created:
    case Op::Joined: {
      // A failed answer leaves lobby_ as it was, but the event still goes out with success 0.
      if (m.success) lobby_ = m.id;
      AsyncEvent event = SteamEvent(m.op == Op::Created ? steam_event::kLobbyCreated : steam_event::kLobbyJoined);
      SetLobbyFields(event, m.id).Set("success", m.success ? 1.0 : 0.0);
      events_.push_back(std::move(event));
      break;
    }
    case Op::Members:
      if (m.id != lobby_ && lobby_ != 0) break;  // a lobby this process has left since
      lobby_ = m.id;
      owner_ = m.other;
      members_ = m.members;
      break;
    case Op::Packet: inbox_.push_back(P2PPacket{m.id, m.bytes}); break;
    case Op::Persona: {
      // The flag is true only for a user not seen before, so the first name raises an event and a
      // later change of name just updates the map.
      auto [it, added] = personas_.insert_or_assign(m.id, m.text);
      (void)it;
      if (added) PersonaNameOf(m.id);
      break;
    }
    case Op::JoinRequested: {
      AsyncEvent event = SteamEvent(steam_event::kLobbyJoinRequested);
      SetLobbyFields(event, m.id);
      events_.push_back(std::move(event));
      break;
    }
    default: break;
  }
}

void BrokerSteam::RunCallbacks() {
  network_.Poll(networkEvents_);
  for (const AsyncEvent& event : networkEvents_.Drain()) {
    switch (static_cast<NetEventType>(static_cast<int>(event.Number("type")))) {
      case NetEventType::NonBlockingConnect: {
        connected_ = event.Number("succeeded") != 0;
        if (!connected_) break;
        // The hello must go out before the outbox, so that the broker gets the user id and inviter
        // ahead of requests made while the connection was down.
        Message hello = broker::SayText(Op::Hello, config_.user, config_.persona);
        hello.other = config_.inviter;
        network_.Send(socket_, broker::Encode(hello));
        for (const auto& bytes : outbox_) network_.Send(socket_, bytes);
        outbox_.clear();
        break;
      }
      case NetEventType::Disconnect:
        LogWrite("steam stand-in: the broker went away");
        connected_ = false;
        lobby_ = owner_ = 0;
        members_.clear();
        break;
      case NetEventType::Data:
        // TCP keeps no message borders, so the stream object decodes the data and calls Heard from
        // inside Feed. A refusal is logged and the connection is left open.
        if (!stream_.Feed(event.data, [this](const Message& m) { Heard(m); })) {
          LogWrite("steam stand-in: the broker sent what is not a message");
        }
        break;
      case NetEventType::Connect: break;
    }
  }
  // The countdown runs only while both checks say there is no connection. Starting from 60, the
  // sixtieth such pump brings it to 0 and tries again.
  if (!connected_ && !network_.IsConnected(socket_) && --retryIn_ <= 0) Connect();
}

void BrokerSteam::Poll(AsyncQueue& queue) {
  RunCallbacks();
  for (AsyncEvent& event : events_) queue.Push(std::move(event));
  events_.clear();
}

}  // namespace eng
