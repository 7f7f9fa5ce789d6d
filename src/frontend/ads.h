#pragma once
#include <string>

#include "core/startup/config.h"

// The ad hooks. They ask the ad provider (frontend/ad_provider.h), whose one provider has no ad:
// no video plays, no interstitial opens, and the banner is only a pair of flags. Callers go on
// as if the ad had been skipped. On the zuvo edition the portal runs its own breaks and videos
// and reports them through its messages (frontend/portal_messages.h).
void AdsSetup();
// Hides the banner: when the fight starts, when a pause ends and when ads are turned off.
void AdsHideBanner();
// The pause screen asks for the banner: shown (as a flag) with ads on, once the player has died
// more than 5 times or on iOS.
void AdsShowBanner();
// Turns ads off for good and saves the settings.
void AdsDisable();
bool AdsAreEnabled();
// The portal said that ads are off.
bool AdsAreBlocked();
// A promotion may show: more than 25 lifetime kills, ads on.
bool CanShowPromo();
// Our own promotion may show: not on zuvo or Steam, not on iOS, ads on.
bool CanSelfPromo();

bool AdsHasRewardedVideo();
// Asks for a rewarded video that grants the intent ("intentRevive" for a pig, "skin" for an
// outfit id); where a video plays, the intent waits in the configuration record for its end.
void AdsShowRewarded(const std::string& intent, const AdArg& arg);
// Asks for an interstitial; false: none opens, so the caller restarts the fight at once.
bool AdsShowPopup();
// The revive dialog's yes. On zuvo the portal is asked for the video ("revive"); on the mobile
// edition a rewarded video, when there is one; in developer mode every pig is revived at once.
// Anywhere else nothing can play, so the game-over screen opens as after a failed video.
void AdsShowReviveAd();
// Grants a watched video's intent (a revive, or an outfit unlocked for good and worn), shakes
// the camera and clears the pending intent.
void AdsRewardFinished(const std::string& intent, const AdArg& arg);

// Registers the web portal's message handler under "game_callback", in every edition.
void ZuvoInitCallbacks();
// An event for the web portal; sent on the zuvo edition only.
void ZuvoEvent(const std::string& name);
// The portal's own pop-up: when the portal is ready, notes the deaths so far, sends
// "gameStart" and answers true.
bool ShowZuvoPopup();
