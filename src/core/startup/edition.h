#pragma once
#include <string>

// What the edition and platform are. Before the configuration record exists every answer is
// false ("desktop" for the platform).
bool Release(const std::string& name);
bool ReleaseIs(const std::string& name);
bool IsDevMode();
bool Mobile();  // the mobile interface is used
bool IsMobile();
bool IsMobileNative();
bool Browser();
bool NonSteam();
bool SteamRelease();
bool Steam();  // Steam is ready on the Steam edition
bool SteamReady();
std::string PlatformString();

class Config;
bool ReleaseOf(const Config& config, const std::string& name);
