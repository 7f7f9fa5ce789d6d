/*
 * Answers ad requests with flags in the configuration record and a provider that has no ads. An
 * accepted rewarded request stores its intent and argument in the record; AdsRewardFinished grants
 * what it is passed and then clears that pair. On the zuvo edition a revive stores its intent
 * first and goes out as a portal event instead. The hooks that touch the record first check that
 * it exists.
 */
#include "frontend/ads.h"

#include <vector>

#include "combat/pig/pig_health.h"
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/settings/settings_file.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "frontend/ad_provider.h"
#include "frontend/game_over_menu.h"
#include "frontend/interface_props.h"
#include "frontend/menu_image_select.h"
#include "frontend/menu_options.h"
#include "frontend/skin_select.h"
#include "frontend/skins.h"
#include "progress/stats_manager.h"

namespace {
constexpr double kBannerDeaths = 5, kPromoKills = 25;
constexpr double kReviveFanfareGain = 0.5;
constexpr int kRewardShake = 20;

bool OnIos() { return eng::TheWorld().backend().system().Os() == eng::OsType::Ios; }

void ReviveEveryPig() {
  eng::ForEach<Player>([](Player& pig) { PlayerRevive(pig); });
}

void UnlockOutfit(const std::string& id) {
  SkinRecord* outfit = nullptr;
  for (SkinRecord& record : global.skins) {
    // The first record with the id is taken; a later duplicate keeps its lock.
    if (record.id == id && !outfit) outfit = &record;
  }
  if (!outfit) {
    Log("AdsRewardFinished: no outfit " + id);
    return;
  }
  outfit->locked = false;
  Config* config = ConfigInstance();
  // The wearers are gathered during the walk and changed after it, through references that are
  // checked again, so a pig that has gone by then is skipped.
  std::vector<eng::Ref<Player>> wearers;
  eng::ForEach<Player>([&id, config, &wearers](Player& pig) {
    // The outfit becomes the stored choice of pigs 0 and 1 if they are present, even when they
    // wear another one at the moment.
    if (config && (pig.ID == 0 || pig.ID == 1)) config->skins[pig.ID] = id;
    if (pig.skin == id) wearers.emplace_back(pig);
  });
  // The carousel's pig of the outfit is open now, and centred.
  for (const eng::Ref<Player>& ref : wearers) {
    Player* pig = ref.get();
    if (!pig) continue;
    pig->skinPreview = false;
    pig->adLocked = false;
    SkinItemSelect(*pig);
  }
  SkinSetUnlocked(id, true);
}

// The pickers show their choice open now.
void RefreshImagePickers() {
  eng::ForEach<MenuImageSelect>([](MenuImageSelect& picker) {
    picker.locked = false;
    // Without a list, or with an option outside it, only the picker's own lock is opened.
    if (picker.optionList && picker.option >= 0 && picker.option < static_cast<int>(picker.optionList->size()))
      (*picker.optionList)[picker.option].locked = false;
    MenuItemUpdate(picker);
  });
}
}  // namespace

AdProvider& TheAdProvider() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static NoAdProvider none;
  return none;
}

void AdsSetup() {}

void AdsHideBanner() {
  if (Config* config = ConfigInstance()) {
    config->bannerHidden = true;
    config->bannerVisible = false;
  }
}

void AdsShowBanner() {
  Config* config = ConfigInstance();
  if (!config || !config->adsEnabled || !config->bannerHidden) return;
  // At exactly 5 deaths the banner stays hidden off iOS; at 6 the flag is cleared. bannerVisible
  // is not touched here.
  if (global.totalDeaths > kBannerDeaths || OnIos()) config->bannerHidden = false;
}

void AdsDisable() {
  if (Config* config = ConfigInstance()) {
    config->adsEnabled = false;
    config->bannerHeight = 0;
  }
  AdsHideBanner();
  IniSaveData();
}

bool AdsAreEnabled() {
  const Config* config = ConfigInstance();
  return config && config->adsEnabled;
}

bool AdsAreBlocked() {
  const Config* config = ConfigInstance();
  return config && config->adsBlocked;
}

// A missing statistic counts as 0 kills, and exactly 25 is still too few.
bool CanShowPromo() { return TotalStatValue("stat_total_kills").value_or(0) > kPromoKills && AdsAreEnabled(); }

bool CanSelfPromo() { return !Release(kReleaseZuvo) && NonSteam() && !OnIos() && AdsAreEnabled(); }

bool AdsHasRewardedVideo() { return TheAdProvider().HasRewardedVideo(); }

void AdsShowRewarded(const std::string& intent, const AdArg& arg) {
  // A refusal returns before the record is touched, so an intent already waiting there is kept.
  if (!TheAdProvider().ShowRewarded()) {
    const auto* outfit = std::get_if<std::string>(&arg);
    Log("AdsShowRewarded: " + intent + (outfit ? " " + *outfit : "") + " (no video)");
    return;
  }
  if (Config* config = ConfigInstance()) {
    config->adIntent = intent;
    config->adArg = arg;
  }
}

bool AdsShowPopup() { return TheAdProvider().ShowInterstitial(); }

void AdsShowReviveAd() {
  Player* pig = eng::First<Player>();
  Config* config = ConfigInstance();
  // The order of the branches decides: zuvo comes before mobile, and a zuvo run without a
  // configuration record falls through to the later cases.
  if (Release(kReleaseZuvo) && config) {
    config->adIntent = kIntentRevive;
    config->adArg = eng::Ref<eng::Instance>(pig);
    ZuvoEvent("revive");
  } else if (Release(kReleaseMobile) && AdsHasRewardedVideo()) {
    AdsShowRewarded(kIntentRevive, eng::Ref<eng::Instance>(pig));
  } else if (IsDevMode()) {
    ReviveEveryPig();
  } else {
    GameOverMenuCreate();
  }
}

void AdsRewardFinished(const std::string& intent, const AdArg& arg) {
  if (intent == kIntentRevive) {
    ReviveEveryPig();
    PlaySoundAtGain(sfx::kFanfare, kReviveFanfareGain);
  } else if (intent == kIntentSkin) {
    PlaySound(sfx::kClang);
    // An argument that holds no outfit id unlocks nothing, but the pickers are still refreshed.
    if (const auto* id = std::get_if<std::string>(&arg)) UnlockOutfit(*id);
    RefreshImagePickers();
    MobileButtonTransform("skinAd", "gameSelect");
    if (SceneIs(kRoomGame)) GameOverMenuCreate();
  }
  CameraShake(kRewardShake);
  // Cleared last, because intent and arg are references and may be the record's own fields, which
  // have to stay readable until the grant is done. An unknown intent grants nothing but is cleared
  // too.
  if (Config* config = ConfigInstance()) {
    config->adIntent = kIntentNone;
    config->adArg = {};
  }
}

void ZuvoInitCallbacks() { PortalBridge().RegisterCallback("game_callback"); }

void ZuvoEvent(const std::string& name) {
  if (!Release(kReleaseZuvo)) return;
  Log("ZuvoEvent: " + name);
  PortalBridge().SendEvent(name);
}

bool ShowZuvoPopup() {
  Config* config = ConfigInstance();
  if (!config || !config->zuvoInit) return false;
  config->zuvoShown = static_cast<int>(global.totalDeaths);
  // ZuvoEvent drops the event on other editions, yet the answer is still true.
  ZuvoEvent("gameStart");
  return true;
}
