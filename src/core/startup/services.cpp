#include "core/startup/services.h"

#include "engine/world.h"

namespace {
GameServices g_services;
}

GameServices& Services() { return g_services; }

void ResetServices() { g_services = GameServices{}; }

eng::SaveFolder& GameSaveFolder() { return eng::TheWorld().services().files(); }
eng::SteamBridge& SteamBridge() { return eng::TheWorld().services().steam(); }
eng::PortalBridge& PortalBridge() { return eng::TheWorld().services().portal(); }
