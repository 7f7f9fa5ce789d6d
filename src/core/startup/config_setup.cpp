/*
 * Turns the build's settings into a finished configuration and applies it to the window, the
 * network and the crash handler. Setup copies the flags, then ConfigFinalize derives the rest from
 * the release and the operating system. Later steps read flags that the Steam step may have
 * changed, so their order matters.
 */
#include "core/startup/config.h"

#include <chrono>

#include "core/debug/crash_handler.h"
#include "core/ids.h"
#include "core/startup/edition.h"
#include "core/startup/services.h"

void Setup(Config& config, const BuildSettings& build) {
  config.dev = build.dev;
  config.spawn = true;
  config.mpDev = build.mpDev;
  config.release = build.release;
  config.record = build.record;
  config.multiplayer = build.multiplayer;
  config.updateMsg = "";
  config.showSocial = false;
  ConfigFinalize(config);
  // Tested after ConfigFinalize because the Steam release clears web there and so gets the
  // handler.
  if (!config.web) {
    InstallCrashHandler(&eng::TheWorld().backend().system(), !ReleaseOf(config, kReleaseMobile));
  }
}

void ConfigFinalize(Config& config) {
  const eng::OsType os = eng::TheWorld().backend().system().Os();
  const bool mobileOs = os == eng::OsType::Android || os == eng::OsType::Ios;
  if (ReleaseOf(config, kReleaseSteam)) {
    config.lastUpdate = config.updateMsg;
    config.usesSteam = true;
    config.zuvo = false;
    config.fakeMobile = false;
    config.desktop = true;
    config.web = false;
    config.reviveEnabled = false;
    InstallSteamStandIn();
  }
  if (ReleaseOf(config, kReleaseMervontis)) {
    config.showTips = config.multiplayer = config.showGreeting = config.useExitRoom = false;
  }
  config.console = ReleaseOf(config, kReleaseMervontis);
  config.fakeMobile = ReleaseOf(config, kReleaseMobile) && !mobileOs;
  if (ReleaseOf(config, kReleaseZuvo)) config.reviveEnabled = false;
  if (!config.dev) config.spawn = true;
  if (config.web) config.resRatio = 0.8;
  // Comes after the web ratio and wins over it: 0.6 gives 768 by 432, where web's 0.8 gives 1024
  // by 576. Recording ignores both and stays at 1280 by 720.
  if (config.mpDev) config.resRatio = 0.6;
  config.w = config.record ? 1280 : 1280 * config.resRatio;
  config.h = config.record ? 720 : 720 * config.resRatio;
  if (!config.mweb) {
    eng::TheWorld().backend().window().SetSize(static_cast<int>(config.w), static_cast<int>(config.h));
  }
  // Online play gives up on a peer quickly; the engine's sockets never block.
  if (config.multiplayer) eng::TheWorld().services().network().SetConnectTimeout(std::chrono::milliseconds(1000));
}
