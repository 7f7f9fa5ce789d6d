#pragma once
#include <memory>
#include <string>

#include "engine/bridges/portal_bridge.h"
#include "engine/bridges/steam_bridge.h"
#include "engine/net/http_client.h"
#include "engine/net/tcp_network.h"
#include "engine/services/save_folder.h"

namespace eng {

class World;

// The outside services a world talks to: its save folder, the network, Steam and the web
// portal. Network clients are made on first use, so worlds that never go online stay light.
class WorldServices {
 public:
  WorldServices(World& world, const std::string& saveFolder);
  ~WorldServices();

  SaveFolder& files() { return files_; }
  HttpClient& http();
  TcpNetwork& network();
  SteamBridge& steam() { return *steam_; }
  PortalBridge& portal() { return *portal_; }
  // Replace the offline Steam or the local portal (a real edition's bridge, or a test's fake).
  void SetSteam(std::unique_ptr<SteamBridge> steam);
  void SetPortal(std::unique_ptr<PortalBridge> portal);

 private:
  World& world_;
  SaveFolder files_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<TcpNetwork> network_;
  std::unique_ptr<SteamBridge> steam_;
  std::unique_ptr<PortalBridge> portal_;
};

}  // namespace eng
