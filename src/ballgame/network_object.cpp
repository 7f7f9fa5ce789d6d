/*
 * Keeps a network object's log, dropping the oldest line once there are more than kLogLines.
 */
#include "ballgame/network_object.h"

#include "core/debug/debug_log.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "engine/bridges/steam_types.h"

void NetworkObject::OnCreate() {
  SetupMessages();
  useSteam = Steam();
  if (useSteam) Msg("USER: " + eng::SteamIdText(SteamBridge().UserId()));
}

void NetworkObject::Msg(const std::string& text) {
  Log(text);
  log_.push_back(text);
  if (log_.size() > kLogLines) log_.pop_front();
}

std::string NetworkObject::MsgDump(int n) const {
  std::string dump;
  // With lines A, B, C and `n` 2 this gives "C#B#"; a larger `n` stops at the oldest line.
  for (auto it = log_.rbegin(); it != log_.rend() && n > 0; ++it, --n) dump += *it + "#";
  return dump;
}

void NetworkObject::SetupMessages() { log_.assign(1, ""); }
