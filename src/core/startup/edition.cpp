/*
 * Answers questions about edition and platform from the current configuration record, looked up
 * anew on each call. The lookups tolerate a missing record, and release names are compared in
 * ReleaseOf. The platform name comes from the world's operating system instead.
 */
#include "core/startup/edition.h"

#include "core/ids.h"
#include "core/startup/config.h"
#include "core/startup/services.h"

bool ReleaseOf(const Config& config, const std::string& name) {
  // The alias works one way: a kReleasePlom build also answers to kReleaseMobile, but a
  // kReleaseMobile build does not answer to kReleasePlom.
  return name == config.release || (name == kReleaseMobile && config.release == kReleasePlom);
}

bool Release(const std::string& name) {
  const Config* c = ConfigInstance();
  return c && ReleaseOf(*c, name);
}
bool ReleaseIs(const std::string& name) { return Release(name); }

bool IsDevMode() {
  const Config* c = ConfigInstance();
  return c && c->dev;
}

bool Mobile() {
  const Config* c = ConfigInstance();
  return c && (c->mobile || c->fakeMobile || c->mweb);
}
bool IsMobile() { return Mobile(); }

bool IsMobileNative() {
  const Config* c = ConfigInstance();
  return c && (c->mobile || c->fakeMobile);
}

bool Browser() {
  const Config* c = ConfigInstance();
  return c && c->web;
}

bool NonSteam() {
  const Config* c = ConfigInstance();
  // A missing record counts as non-Steam, and so does a web build whatever usesSteam says.
  return !c || !c->usesSteam || c->web;
}

bool SteamRelease() { return Release(kReleaseSteam); }

bool Steam() {
  const Config* c = ConfigInstance();
  if (!c || !c->steam || c->release != kReleaseSteam) return false;
  const eng::SteamBridge& bridge = SteamBridge();
  // Depends on the bridge's state as well as the edition, so the answer can change during a run.
  return bridge.IsInitialised() && bridge.StatsReady();
}
bool SteamReady() { return Steam(); }

std::string PlatformString() {
  if (!eng::CurrentWorld()) return "desktop";
  switch (eng::TheWorld().backend().system().Os()) {
    case eng::OsType::Ios: return "ios";
    case eng::OsType::Android: return "android";
    default: return "desktop";
  }
}
