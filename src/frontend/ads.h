#pragma once

// This build has no ad provider: set-up finds nothing, and the banner only records its state.
void AdsSetup();
void AdsHideBanner();
bool AdsHasRewardedVideo();
// Registers the web portal's message handler under "game_callback" (when a portal is present).
void ZuvoInitCallbacks();
