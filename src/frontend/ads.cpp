#include "frontend/ads.h"

#include "core/debug/debug_log.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"

void AdsSetup() {}

void AdsHideBanner() {
  if (Config* config = ConfigInstance()) {
    config->bannerHidden = true;
    config->bannerVisible = false;
  }
}

void ZuvoInitCallbacks() {
  PortalBridge().RegisterCallback("game_callback");
}

bool AdsHasRewardedVideo() { return false; }

void AdsShowRewarded(const std::string& intent, const std::string& arg) {
  Log("AdsShowRewarded: " + intent + " " + arg + " (no ad provider)");
}

bool AdsShowPopup() {
  Log("AdsShowPopup (no ad provider)");
  return false;
}

void ZuvoEvent(const std::string& name) {
  if (!Release(kReleaseZuvo)) return;
  Log("ZuvoEvent: " + name);
  PortalBridge().SendEvent(name);
}
