// The broker of the local Steam stand-in: `steam_broker PORT` keeps lobbies and carries packets
// between game processes on this machine until it is stopped.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/bridges/steam_broker.h"

int main(int argc, char** argv) {
  const long port = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (argc != 2 || port < 0 || port > 65535) {
    std::fprintf(stderr, "usage: steam_broker PORT (0 picks a free port)\n");
    return 2;
  }
  eng::SteamBroker broker(static_cast<std::uint16_t>(port));
  if (!broker.Ok()) return 1;
  // The port goes out first, so whoever started the broker on port 0 learns it.
  std::printf("%u\n", static_cast<unsigned>(broker.Port()));
  std::fflush(stdout);
  for (;;) {
    broker.Pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}
