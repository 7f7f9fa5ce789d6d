#include "frontend/ads.h"

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/debug/debug_log.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"
#include "frontend/game_over_menu.h"

void AdsSetup() {}

void AdsHideBanner() {
  if (Config* config = ConfigInstance()) {
    config->bannerHidden = true;
    config->bannerVisible = false;
  }
}

void AdsShowBanner() {
  if (Config* config = ConfigInstance()) config->bannerHidden = false;
}

void AdsShowReviveAd() {
  Player* pig = eng::First<Player>();
  if (IsDevMode() && pig) {
    PlayerRevive(*pig);
  } else {
    GameOverMenuCreate();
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
