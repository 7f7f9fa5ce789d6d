#pragma once
#include <string>

// This build has no ad provider: set-up finds nothing, no ad is ever shown, and the banner only
// records its state. Callers go on as if an ad had been skipped.
void AdsSetup();
void AdsHideBanner();
// Asks for the banner: it is recorded as wanted, and none shows.
void AdsShowBanner();
// The revive video: in developer mode the pig is revived as if it had been watched; elsewhere
// none plays, so the game-over screen opens as after a failed video.
void AdsShowReviveAd();
bool AdsHasRewardedVideo();
// Asks for a rewarded video granting the intent ("skin" with an outfit id); none plays.
void AdsShowRewarded(const std::string& intent, const std::string& arg);
// Asks for an interstitial; false: none opens, so the caller goes on.
bool AdsShowPopup();
// Registers the web portal's message handler under "game_callback" (when a portal is present).
void ZuvoInitCallbacks();
// An event for the web portal; sent on the zuvo edition only.
void ZuvoEvent(const std::string& name);
