#include "frontend/ads.h"

#include "core/config.h"
#include "core/services.h"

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
