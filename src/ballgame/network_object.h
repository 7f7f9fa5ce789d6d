#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "ballgame/net/net_reader.h"
#include "engine/game_api.h"

// The base of the online match's `Client` and the raw-socket `Server`: who serves, the
// silence counter, and the network log that the match draws.
class NetworkObject : public eng::Instance, public NetMessageSink {
 public:
  static constexpr std::size_t kLogLines = 32;

  bool isServer = false;
  bool active = false;  // a greeting has been received
  int step = 0;
  int lastMessage = 0;  // frames since the last poke or greeting
  int timeOut = 300;
  int pokeTime = 30;
  bool useSteam = false;

  void OnCreate() override;

  // Appends a line to the log.
  void Msg(const std::string& text);
  // The newest `n` lines, newest first, each followed by "#".
  std::string MsgDump(int n) const;
  // The log is one empty line again.
  void SetupMessages();

 private:
  std::deque<std::string> log_;
};
