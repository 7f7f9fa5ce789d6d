#pragma once

// Where an ad network plugs in. The game asks it before every ad; an answer of false means no
// ad runs and the caller goes on as if the ad had been skipped.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual bool HasRewardedVideo() const = 0;
  // Starts a rewarded video; true when one plays (its end grants the pending intent).
  virtual bool ShowRewarded() = 0;
  // Starts an interstitial; true when one opens (its end restarts the fight).
  virtual bool ShowInterstitial() = 0;
};

// The one provider of every edition: it never has an ad.
class NoAdProvider final : public AdProvider {
 public:
  bool HasRewardedVideo() const override { return false; }
  bool ShowRewarded() override { return false; }
  bool ShowInterstitial() override { return false; }
};

// The provider the hooks ask.
AdProvider& TheAdProvider();
