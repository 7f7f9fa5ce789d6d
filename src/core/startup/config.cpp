/*
 * Runs the configuration record through the game's life. Creation copies the build's switches,
 * works out the platform, starts the timers and then hands over to Setup and TranslationSetup.
 * From then on the timers wait for Steam, watch the window and retry the music, while each frame
 * handles pausing and a shared wave. Screenshots wait for the end of the frame, and asynchronous
 * results are passed on by kind.
 */
#include "core/startup/config.h"

#include <cmath>

#include "core/audio/sound.h"
#include "core/globals.h"
#include "core/input/input_pad.h"
#include "core/pig_link.h"
#include "core/screen/camera.h"
#include "core/screen/screen.h"
#include "core/screen/screenshot.h"
#include "core/startup/edition.h"
#include "core/startup/later.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"

// The world is checked first, so this can be called before one exists and gives null.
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
  // How often StartupDone may repeat its wait for Steam. With 8 it looks nine times, 30 timer
  // counts apart, and then goes on without Steam.
  maxFails = (dev || beta) ? 1 : os == eng::OsType::MacOs ? 12 : 8;

  mobile = os == eng::OsType::Android || os == eng::OsType::Ios;
  web = build.web;
  browser = web;
  console = false;
  canGamepad = false;
  // The device class counts only on a web build; a native build ignores it.
  mweb = web && (Services().webDeviceClass == 2 || Services().webDeviceClass == 3);
  if (mobile) gj = false, usesSteam = false;
  MouseCursorUpdate(true);

  timer[kTimerStartupDone] = 30;
  timer[kTimerWindowWatch] = 10;
  later::SetUpAds();

  GamePadInitCheck(*this);

  // ReleaseOf looks at the record's edition, so this has to follow the copy of the build's release
  // above.
  schemes = ReleaseOf(*this, kReleaseMervontis) ? std::array<int, 2>{4, 5} : std::array<int, 2>{2, 1};
  skins = {"default", "default"};
  // Browsers may hold sound back until the player has clicked or pressed a key, so the web build
  // keeps trying until the music plays.
  if (web) {
    musicCheck = true;
    timer[kTimerMusicRetry] = 10;
  }

  language = "en";
  reqStringKeys = -1;
  // Setup applies the edition's overrides, so it comes after the defaults above that it may
  // replace.
  Setup(*this, build);
  TranslationSetup(*this);
}

void Config::OnTimer(int index) {
  if (index == kTimerStartupDone) StartupDone();
  if (index == kTimerWindowWatch) {
    // Set again on each run to keep the watch going: first after 10 counts, then every 15.
    timer[kTimerWindowWatch] = 15;
    WatchWindow(*this);
  }
  if (index == kTimerMusicRetry) RetryMusic();
}

void Config::StartupDone() {
  if (SceneIs(kRoomMiniGame)) return;
  later::StatsSetBestKills(global.best);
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


void Config::RetryMusic() {
  const bool wasChecking = musicCheck;
  if (!musicCheck) return;
  if ((SceneIs(kRoomSplash) || SceneIs(kRoomStart)) && musicLevel > 0 && !MusicPlaying()) {
    ChangeMusicLevel(musicLevel);
    if (MusicPlaying()) musicCheck = false;
  }
  // After a success the timer is still set once more; that run finds musicCheck false and ends the
  // retries.
  if (wasChecking) timer[kTimerMusicRetry] = 10;
}

void Config::OnFrame() {
  const eng::InputState& input = eng::Input();
  if (dev && input.KeyPressed(eng::key::Letter('G'))) {
    later::RemoveChatBubbles();
    ForEachPig([](PigLink& pig) { pig.Die(); });
  }
  if (PauseAsked()) later::PauseGame();
  ++step;
  // A wave between -1 and 1 that repeats about every 63 frames.
  sin01 = std::sin(step * 0.1);
}

// A fight pauses when the application is sent to the background (not in a browser or a
// developer build) or on a pad's Start or Select; a pad's press also ends a pause.
bool Config::PauseAsked() const {
  const eng::InputState& input = eng::Input();
  // Skipped while already paused, so going to the background cannot end a pause.
  if (!web && !dev && input.AppPaused() && SceneIs(kRoomGame) && !global.pause) return FirstPigAlive();
  const bool padPause = GamePadPressed(*this, eng::PadButton::Start) || GamePadPressed(*this, eng::PadButton::Select);
  if ((SceneIs(kRoomGame) || SceneIs(kRoomVolleyBall)) && canGamepad && padPause) {
    // Ending a pause works in any case, but starting one needs the first pig alive.
    return global.pause || FirstPigAlive();
  }
  return false;
}

void Config::OnEndFrame() {
  // StartupDone sets steam once the bridge is ready, so requests are not looked at before then.
  if (steam && release == kReleaseSteam && SteamBridge().ScreenshotRequested()) TakeSteamScreenshot();
}

void Config::OnDraw() { DrawLevelBackdrop(); }


void Config::OnSceneStart() {
  if (SceneIs(kRoomSplash)) TranslationLoad(language);
}

namespace {
using AsyncRoute = void (*)(Config&, const eng::AsyncEvent&);
// Who takes each kind of asynchronous result; other kinds are not the record's.
constexpr std::pair<eng::AsyncKind, AsyncRoute> kAsyncRoutes[] = {
    {eng::AsyncKind::Http, &TranslationSyncTake},
    {eng::AsyncKind::Steam, [](Config&, const eng::AsyncEvent& event) { later::SteamNetworkEvent(event); }},
    {eng::AsyncKind::Portal, [](Config&, const eng::AsyncEvent& event) { later::PortalMessage(event); }},
};
}  // namespace

void Config::OnAsync(const eng::AsyncEvent& event) {
  // To handle another kind, add a row to the table; its lambdas must capture nothing, because the
  // rows hold plain function pointers.
  for (const auto& [kind, route] : kAsyncRoutes)
    if (kind == event.kind) route(*this, event);
}

