/*
 * Holds the process-wide start-up settings and gives short access to the current world's save
 * folder, Steam and portal. The settings exist without a world; the other functions go through
 * TheWorld and need one.
 */
#include "core/startup/services.h"

#include <memory>

#include "engine/bridges/broker_steam.h"
#include "engine/world.h"

namespace {
GameServices g_services;
}

GameServices& Services() { return g_services; }

void ResetServices() { g_services = GameServices{}; }

eng::SaveFolder& GameSaveFolder() { return eng::TheWorld().services().files(); }
eng::SteamBridge& SteamBridge() { return eng::TheWorld().services().steam(); }
eng::PortalBridge& PortalBridge() { return eng::TheWorld().services().portal(); }

void InstallSteamStandIn() {
  auto config = eng::ReadStandInConfig(GameSaveFolder());
  if (!config) return;
  eng::TheWorld().services().SetSteam(std::make_unique<eng::BrokerSteam>(*config, GameSaveFolder()));
}
