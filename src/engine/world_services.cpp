/*
 * Owns the bridges and network clients and keeps the world's list of async sources in step with
 * them. Steam and the portal are registered from the start, the HTTP and TCP clients on first use.
 * The world polls them through plain pointers, so each must be taken off the list before it is
 * destroyed, and the world must outlive this object.
 */
#include "engine/world_services.h"

#include "engine/bridges/local_portal.h"
#include "engine/bridges/offline_steam.h"
#include "engine/world.h"

namespace eng {

WorldServices::WorldServices(World& world, const std::string& saveFolder)
    : world_(world),
      files_(saveFolder.empty() ? SaveFolder::DefaultRoot() : std::filesystem::path(saveFolder)),
      steam_(std::make_unique<OfflineSteam>()),
      portal_(std::make_unique<LocalPortal>()) {
  world_.AddAsyncSource(steam_.get());
  world_.AddAsyncSource(portal_.get());
}

WorldServices::~WorldServices() {
  // Runs before the members are destroyed; clients that were never used are null and skipped.
  for (AsyncSource* source : {static_cast<AsyncSource*>(http_.get()), static_cast<AsyncSource*>(network_.get()),
                              static_cast<AsyncSource*>(steam_.get()), static_cast<AsyncSource*>(portal_.get())}) {
    if (source) world_.RemoveAsyncSource(source);
  }
}

HttpClient& WorldServices::http() {
  if (!http_) {
    http_ = std::make_unique<HttpClient>();
    world_.AddAsyncSource(http_.get());
  }
  return *http_;
}

TcpNetwork& WorldServices::network() {
  if (!network_) {
    network_ = std::make_unique<TcpNetwork>();
    world_.AddAsyncSource(network_.get());
  }
  return *network_;
}

void WorldServices::SetSteam(std::unique_ptr<SteamBridge> steam) {
  // A null bridge is refused because steam() dereferences the pointer unchecked.
  if (!steam) return;
  // The old bridge leaves the list while it still exists; the assignment below destroys it.
  world_.RemoveAsyncSource(steam_.get());
  steam_ = std::move(steam);
  world_.AddAsyncSource(steam_.get());
}

void WorldServices::SetPortal(std::unique_ptr<PortalBridge> portal) {
  if (!portal) return;
  world_.RemoveAsyncSource(portal_.get());
  portal_ = std::move(portal);
  world_.AddAsyncSource(portal_.get());
}

}  // namespace eng
