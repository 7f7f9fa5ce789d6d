#include "core/startup/config.h"

#include <cmath>

#include "ballgame/steam_network.h"
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/input/input_pad.h"
#include "core/screen/camera.h"
#include "core/screen/screen.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "frontend/ads.h"
#include "frontend/chat_bubble.h"
#include "frontend/overlay.h"
#include "frontend/pause.h"
#include "progress/stats_manager.h"

Config* ConfigInstance() { return eng::CurrentWorld() ? eng::First<Config>() : nullptr; }

void Config::OnCreate() {
  persistent = true;
  depth = 9999;
  const BuildSettings& build = Services().build;
  eng::System& system = eng::TheWorld().backend().system();
  const eng::OsType os = system.Os();
  // The build's switches hold from the first step; Setup writes them again below.
  release = build.release;
  dev = build.dev, record = build.record, debug = build.debug, beta = build.beta;
  mpDev = build.mpDev, multiplayer = build.multiplayer;
  maxFails = (dev || beta) ? 1 : os == eng::OsType::MacOs ? 12 : 8;

  mobile = os == eng::OsType::Android || os == eng::OsType::Ios;
  web = build.web;
  browser = web;
  console = false;
  canGamepad = false;
  mweb = web && (Services().webDeviceClass == 2 || Services().webDeviceClass == 3);
  if (mobile) gj = false, usesSteam = false;
  MouseCursorUpdate(true);

  timer[kTimerStartupDone] = 30;
  timer[kTimerWindowWatch] = 10;
  AdsSetup();
  ZuvoInitCallbacks();

  GamePadInitCheck(*this);

  schemes = ReleaseOf(*this, kReleaseMervontis) ? std::array<int, 2>{4, 5} : std::array<int, 2>{2, 1};
  skins = {"default", "default"};
  if (web) {
    musicCheck = true;
    timer[kTimerMusicRetry] = 10;
  }

  language = "en";
  reqStringKeys = -1;
  Setup(*this, build);
  TranslationSetup(*this);
}

void Config::OnTimer(int index) {
  if (index == kTimerStartupDone) StartupDone();
  if (index == kTimerWindowWatch) WatchWindow();
  if (index == kTimerMusicRetry) RetryMusic();
}

void Config::StartupDone() {
  if (SceneIs(kRoomMiniGame)) return;
  if (StatsManager* stats = eng::First<StatsManager>()) stats->bestKills = global.best;
  if (!ReleaseOf(*this, kReleaseSteam)) {
    loaded = true;
    return;
  }
  const eng::SteamBridge& bridge = SteamBridge();
  if (bridge.IsInitialised() && bridge.StatsReady()) {
    steam = true;
    loaded = true;
  } else if (steamFails < maxFails) {
    timer[kTimerStartupDone] = 30;
    ++steamFails;
  } else {
    loaded = true;
  }
}

void Config::WatchWindow() {
  timer[kTimerWindowWatch] = 15;
  eng::Window& window = eng::TheWorld().backend().window();
  const int width = window.Width(), height = window.Height();
  // A minimised window reports no size; keep the last one.
  if (width <= 0 || height <= 0) return;
  if (width != lastWidth || height != lastHeight) {
    w = width, h = height;
    ScaleScreen();
    lastWidth = width, lastHeight = height;
    return;
  }
  const double ratio = static_cast<double>(height) / width;
  if (!SceneIs(kRoomSplash) && ratio > bestRatio && !eng::Exists<Overlay>()) eng::Create<Overlay>(0, 0);
}

void Config::RetryMusic() {
  const bool wasChecking = musicCheck;
  if (!musicCheck) return;
  if ((SceneIs(kRoomSplash) || SceneIs(kRoomStart)) && musicLevel > 0 && !MusicPlaying()) {
    ChangeMusicLevel(musicLevel);
    if (MusicPlaying()) musicCheck = false;
  }
  if (wasChecking) timer[kTimerMusicRetry] = 10;
}

void Config::OnFrame() {
  // Players plug pads in whenever they like; a new pad takes the next free slot.
  GamePadInitCheck(*this);
  const eng::InputState& input = eng::Input();
  if (dev && input.KeyPressed(eng::key::Letter('G'))) {
    eng::ForEach<ChatBubble>([](ChatBubble& bubble) { bubble.Destroy(); });
    eng::ForEach<Player>([](Player& pig) { PlayerDies(pig); });
  }
  if (!web && !dev && input.AppPaused() && SceneIs(kRoomGame) && !global.pause) {
    const Player* pig = eng::First<Player>();
    if (pig && !pig->dead) PauseGame();
  }
  if ((SceneIs(kRoomGame) || SceneIs(kRoomVolleyBall)) && canGamepad &&
      (GamePadPressed(*this, eng::PadButton::Start) || GamePadPressed(*this, eng::PadButton::Select))) {
    const Player* pig = eng::First<Player>();
    if (global.pause || (pig && !pig->dead)) PauseGame();
  }
  ++step;
  sin01 = std::sin(step * 0.1);
}

void Config::OnEndFrame() {
  if (steam && release == kReleaseSteam && SteamBridge().ScreenshotRequested()) TakeScreenshot();
}

// Moves past names already taken, so an older screenshot is never replaced.
void Config::TakeScreenshot() {
  eng::SteamBridge& bridge = SteamBridge();
  bridge.RunCallbacks();
  const eng::SaveFolder& folder = GameSaveFolder();
  auto name = [] { return "kelbrant_" + std::to_string(global.shotcounter) + ".png"; };
  while (folder.FileExists(name())) ++global.shotcounter;
  const std::optional<std::filesystem::path> path = folder.PathOf(name());
  if (!path) return;
  eng::Backend& backend = eng::TheWorld().backend();
  if (!backend.renderer().SaveScreenshot(path->string())) {
    Log("Screenshot: could not save " + name());
    return;
  }
  bridge.AddScreenshot(path->string(), backend.window().Width(), backend.window().Height());
  ++global.shotcounter;
}

void Config::OnSceneStart() {
  if (SceneIs(kRoomSplash)) TranslationLoad(language);
}

void Config::OnAsync(const eng::AsyncEvent& event) {
  switch (event.kind) {
    case eng::AsyncKind::Http:
      TranslationSyncTake(*this, event);
      return;
    case eng::AsyncKind::Steam:
      SteamNetworkEvent(event);
      return;
    default:
      return;
  }
}

void Config::OnDraw() {
  if (SceneIs(kRoomSplash) || SceneIs(kRoomConfig)) return;
  const Camera* camera = eng::First<Camera>();
  if (!camera || !camera->draw) return;
  if (camera->bgFill != eng::kNoSprite) {
    eng::TheWorld().backend().renderer().DrawSpriteTiled(camera->bgFill, 0, 0, 0, eng::kWhite, 1);
  }
  if (camera->bg != eng::kNoSprite) eng::DrawSprite(camera->bg, 0, -20, camera->bgOffset);
  if (camera->ID != kLevelPirateShip) return;
  const eng::View& view = eng::SceneView();
  const double gap = view.y + view.h - (camera->bgOffset + camera->bgHeight);
  if (gap <= 0) return;
  const eng::SpriteId fill = eng::TheWorld().sprites().Find("bg_pirates_fill_bottom");
  if (fill == eng::kNoSprite) return;
  eng::DrawSpriteExt(fill, 0, view.x - 32, view.y + view.h - gap, view.w / 64 + 1, gap / 64 + 1, 0, eng::kWhite, 1);
}
