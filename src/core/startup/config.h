#pragma once
#include <array>
#include <string>
#include <variant>
#include <vector>

#include "core/ids.h"
#include "core/input/input_asker.h"
#include "core/startup/build_settings.h"
#include "core/text/text_lookup.h"
#include "core/text/translation.h"
#include "engine/game_api.h"

// The one configuration record: edition, display, audio, input, game choice, ads and
// translation. Lives as long as the game runs.
// The argument of a pending ad intent: none, the pig a revive is for (weak: its fight may end
// first) or an outfit id.
using AdArg = std::variant<std::monostate, eng::Ref<eng::Instance>, std::string>;

class Config : public eng::Instance, public InputAsker {
 public:
  static constexpr int kTimerWindowWatch = 9, kTimerMusicRetry = 10, kTimerStartupDone = 11;

  // Edition and platform.
  std::string release = kReleaseDefault;
  bool dev = false, record = false, debug = false, beta = false, mpDev = false, multiplayer = false;
  bool spawn = true;
  std::string updateMsg, lastUpdate;
  bool mobile = false, fakeMobile = false, web = false, browser = false, mweb = false;
  bool console = false, desktop = true, zuvo = false, gj = false, showSocial = false;
  bool usesSteam = false, steam = false, loaded = false;
  int maxFails = 8, steamFails = 0;
  // Display.
  double resRatio = 1;
  double w = 1280, h = 720;
  double zoom = 1;
  bool fullScreen = false;
  std::string vsync = "auto";
  bool resetDisplay = true, centered = false;
  int lastWidth = 0, lastHeight = 0;
  double bestRatio = 0.8;
  eng::FontId mainFont = 0;
  long long step = 0;
  double sin01 = 0;
  // Audio.
  double musicLevel = 0.5, soundLevel = 0.7;
  bool musicCheck = false;
  // Input.
  std::array<int, eng::kMaxGamepads> gamepad{-1, -1, -1, -1};
  double deadzone = 0.1;
  std::vector<std::string> padScheme{"yxab"};
  int gamepadIndex = 0;
  bool canGamepad = false;
  std::array<int, 2> schemes{2, 1};
  int minStrikeGap = 4;
  // Game selection and progress.
  std::string mode = kModeClassic, cfgLastMode = kModeClassic;
  int type = 0;
  std::string game = kGameClassic, level = kLevelForest, difficulty = "easy", item = "none";
  std::array<std::string, 2> skins{"default", "default"};
  bool showTutorial = false, saveTimeScore = false, spreadSpaws = true, newSpawner = false;
  bool familySafe = true;
  int bloodParticles = -1;
  bool reviveEnabled = true;
  int reviveKills = 10;
  bool rated = false, cfgShakeEnabled = true, cfgSteamName = true;
  bool showTips = true, showGreeting = true, showExitButton = true, useExitRoom = true;
  std::string leadFilter = "me", leadTable = "lead_forest_201901";
  bool runcounted = false;
  int launchTimes = 0;
  std::string lastSkinDir;
  double lastAd = 0;
  bool gpsAutoLogin = true;
  int gpsAskTimes = 0;
  std::string gjUser, gjToken;
  // Ads and web portal.
  bool adsEnabled = true, adPlaying = false;
  std::string adIntent = kIntentNone;
  AdArg adArg;
  bool adsBlocked = false;
  double bannerHeight = 0;
  bool bannerHidden = true, bannerVisible = false, zuvoInit = true;
  int zuvoShown = 0;
  // Translation.
  std::string language = "en";
  CurrentStrings strings;
  std::vector<Language> languages;
  int reqStringKeys = -1;
  TranslationSyncState translationSync;  // developer builds only

  void OnCreate() override;
  void OnTimer(int index) override;
  void OnFrame() override;
  void OnEndFrame() override;
  void OnDraw() override;
  void OnSceneStart() override;
  void OnAsync(const eng::AsyncEvent& event) override;
  int PadIndex() const override { return gamepadIndex; }

 private:
  void StartupDone();
  void RetryMusic();
  bool PauseAsked() const;
};

// The live configuration record, or null before it exists.
Config* ConfigInstance();

// Fixes the build's release and developer flags from `build`, applies the edition's overrides
// and installs the crash handler (not in a browser).
void Setup(Config& config, const BuildSettings& build);
void ConfigFinalize(Config& config);
