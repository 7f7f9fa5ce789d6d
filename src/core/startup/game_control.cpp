#include "core/startup/game_control.h"

#include <algorithm>
#include <cmath>

#include "combat/items/items.h"
#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/effects/effects.h"
#include "core/effects/particles.h"
#include "core/globals.h"
#include "core/screen/camera.h"
#include "core/screen/screen.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "flow/levels.h"
#include "flow/spawner.h"
#include "frontend/ads.h"
#include "frontend/interface_props.h"
#include "frontend/loading_axes.h"
#include "frontend/messages.h"
#include "frontend/pause.h"
#include "frontend/player_config.h"
#include "frontend/skins.h"
#include "frontend/updates_button.h"
#include "frontend/user_content.h"
#include "progress/achievements.h"
#include "progress/stats_manager.h"

void GameControl::OnCreate() {
  persistent = true;
  eng::World& world = eng::TheWorld();
  world.random().Seed(world.options().seed ^ static_cast<std::uint64_t>(world.backend().clock().Micros()));
  ParticlesInit();
  Config& config = eng::Create<Config>(x, y);
  eng::Create<Camera>(0, 0);
  eng::Create<UserContent>(0, 0);

  tip.clear();
  global.pause = false;
  global.runCount = 0;
  global.shotcounter = 1;
  lastMenu = MenuKind::MainMenu;
  showMainMenu = true;
  IniReadData();
  config.showTutorial = global.tutorial == 1;
  global.paused = false;
  global.hitCounter = 0;
  global.spawnCounter = 0;
  global.groundPos = world.SceneHeight() - 200;
  global.ground = global.groundPos + 64;
  global.runCount += 1;
  InitSounds();
  global.cDarkPink = {173, 67, 67};
  overlayCheckFreq = overlayCheckStep = 10;
  gameSpeedMin = 15, gameSpeedNorm = 60, gameSpeedInc = 3, gameSpeedDec = 3;
  GameStateSet(kStateNone);
}

void GameControl::OnTimer(int index) {
  if (index == kTimerCentre) {
    Config* config = ConfigInstance();
    if (!config || config->centered || config->web) return;
    eng::Window& window = eng::TheWorld().backend().window();
    window.Center();
    if (eng::TheWorld().backend().system().Os() == eng::OsType::MacOs) window.Center();
    config->centered = true;
  } else if (index == kTimerFirstMenu) {
    GameCheckUnlocks();
    CreateMenu(lastMenu);
  }
}

void GameControl::OnKeyPress(int key) {
  if (key == eng::key::Backspace || key == eng::key::Escape) {
    GameGoBack();
  } else if (key == eng::key::Letter('M')) {
    ToggleMusic();
  } else if (key == eng::key::Letter('N')) {
    ToggleSounds();
  } else if (key == eng::key::Letter('P')) {
    if (!SceneIs(kRoomGame)) return;
    const Player* pig = eng::First<Player>();
    if (global.pause || (pig && !pig->dead)) PauseGame();
  } else if (key == eng::key::Letter('R')) {
    if (IsDevMode()) eng::RestartScene();
  } else if (key == eng::key::F(7)) {
    const bool on = FamilySafe(true);
    ShowMessage(_s(on ? "info_family_safe_on" : "info_family_safe_off"));
  }
}

// --- Scenes ------------------------------------------------------------------------------------

void GameControl::ChooseFirstMenu() {
  Config* config = ConfigInstance();
  showMainMenu = !(config && config->web) && !Release(kReleaseZuvo);
  if (!showMainMenu) lastMenu = MenuKind::StartGameMenu;
  if (Mobile() || Release(kReleaseZuvo)) lastMenu = MenuKind::MainMenu;
}

void GameControl::OnSceneStart() {
  ScaleScreen();
  Log("Room: " + std::string(SceneName()));
  global.pause = false;
  if (!SceneIs(kRoomGame) && !SceneIs(kRoomVolleyBall)) GameStateSet(kStateNone);
  StartScene();
}

void GameControl::StartScene() {
  eng::World& world = eng::TheWorld();
  Config* config = ConfigInstance();
  if (SceneIs(kRoomSplash)) {
    ChooseFirstMenu();
    LevelsInit();
    SkinsInit();
    ItemsInit();
    eng::Create<StatsManager>(0, 0);
    AchievementsSetup();
    MouseCursorUpdate(true);
    eng::Create<LoadingAxes>(world.SceneWidth() / 2, world.SceneHeight() - 64);
  } else if (SceneIs(kRoomStart)) {
    CameraZoom(0.9);
    GameCheckUnlocks();
    MouseCursorUpdate(true);
    eng::Create<Shadows>(0, 0);
    timer[kTimerFirstMenu] = 5;
    if (Steam()) {
      eng::Create<UpdatesButton>(0, 0);
      eng::Create<Banner>(0, 0);
    }
  } else if (SceneIs(kRoomGame) || SceneIs(kRoomVolleyBall)) {
    CameraZoom(1);
    MouseCursorUpdate(false);
    ParticlesClear();
    if (SceneIs(kRoomGame)) AdsHideBanner();
    GameStart(config ? config->mode : kModeClassic);
  } else if (SceneIs(kRoomMiniGame)) {
    eng::Create<Shadows>(0, 0);
  } else if (SceneIs(kRoomConfig)) {
    MouseCursorUpdate(true);
    eng::Create<PlayerConfig>(0, 0);
  } else if (SceneIs(kRoomExit)) {
    GameCleanup();
  }
}

void GameControl::OnSceneEnd() {
  if (SceneIs(kRoomGame)) {
    // After a death the game-over step has already counted the kills; a paused fight counts none.
    const Player* pig = eng::First<Player>();
    if (!global.pause && pig && !pig->dead) {
      global.totalKills += global.kills;
      IniSaveData();
    }
  }
  if (SceneIs(kRoomVolleyBall)) {
    if (Config* config = ConfigInstance()) config->game = kGameClassic;
  }
  Log("ROOM END: " + std::string(SceneName()));
  eng::Activate<Player>();
  eng::ForEach<Player>([](Player& pig) { SkinUnload(pig); });
}

void GameControl::OnGameEnd() {
  if (global.ps != -1) ParticlesCleanup();
}

// --- End of frame ------------------------------------------------------------------------------

void GameControl::OnEndFrame() {
  const Config* config = ConfigInstance();
  if (SceneIs(kRoomGame) && config && config->steam && config->release == kReleaseSteam) {
    PollSteamOverlay();
  } else if (SceneIs(kRoomStart) && !IsDevMode()) {
    FaceTheMouse();
  }
  if (IsDevMode()) DeveloperSlowMotion();
}

void GameControl::PollSteamOverlay() {
  if (overlayCheckStep > 0) {
    --overlayCheckStep;
    return;
  }
  overlayCheckStep = overlayCheckFreq;
  if (SteamBridge().OverlayActive() && !global.pause && !eng::Exists<Menu>()) PauseGame();
}

void GameControl::FaceTheMouse() {
  const double mouseX = eng::Input().MouseX();
  eng::ForEach<Player>([mouseX](Player& pig) {
    if (mouseX > pig.x + 32) pig.dir = 1;
    if (mouseX < pig.x - 32) pig.dir = -1;
  });
}

void GameControl::DeveloperSlowMotion() {
  eng::World& world = eng::TheWorld();
  const int fps = world.TargetFps();
  if (eng::Input().KeyHeld(eng::key::Shift)) {
    if (fps > gameSpeedMin) world.SetTargetFps(fps - gameSpeedDec);
  } else {
    world.SetTargetFps(std::min(fps + gameSpeedInc, gameSpeedNorm));
  }
}

// --- Drawing -----------------------------------------------------------------------------------

void GameControl::OnDrawEnd() {
  const Config* config = ConfigInstance();
  const Player* pig = eng::First<Player>();
  if (!SceneIs(kRoomGame) || global.pause || !pig || !pig->dead || !config || !config->showTips) return;
  std::string text = tip;
  std::replace(text.begin(), text.end(), '#', '\n');
  const eng::View& view = eng::SceneView();
  const double tx = eng::TheWorld().SceneWidth() / 2;
  const double ty = view.y + view.h - config->bannerHeight - 10;
  eng::DrawSetFont(config->mainFont);
  eng::DrawSetHAlign(eng::HAlign::Center);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawSetColor(eng::kBlack);
  eng::DrawSetAlpha(0.3);
  eng::DrawTextTransformed(tx + 2, ty + 2, text, 0.4, 0.4, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(tx, ty, text, 0.4, 0.4, 0);
}

void GameControl::OnDrawScreen() {
  const double screenHeight = eng::SceneView().h;
  if (SceneIs(kRoomStart) && FamilySafe() && eng::TheWorld().sprites().Has("sprite_bear")) {
    eng::DrawSpriteExt(eng::TheWorld().sprites().Find("sprite_bear"), 0, 64, screenHeight - 24, 0.8, 0.8, 0,
                       eng::kWhite, 0.8);
  }
  const Config* config = ConfigInstance();
  if (SceneIs(kRoomGame) && config && config->debug) DrawDebugLine();
}

void GameControl::DrawDebugLine() {
  const Config& config = *ConfigInstance();
  std::string line = LogValueText(std::round(eng::TheWorld().Fps())) + " FPS | " + config.mode;
  if (const Spawner* spawner = eng::First<Spawner>()) {
    line += " | Enemy Count: " + LogValueText(spawner->count) +
            " | Spawn count: " + LogValueText(spawner->enemySpawnCount);
  }
  eng::DrawSetFont(config.mainFont);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  eng::DrawSetColor(eng::TheWorld().Fps() < 50 ? eng::Color{255, 160, 64} : eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(64, eng::SceneView().h - 32, line, 0.5, 0.5, 0);
}

// --- Whole-game operations ---------------------------------------------------------------------

void GameCleanup() {
  ParticlesCleanup();
  eng::ForEach<StatsManager>([](StatsManager& stats) { stats.Destroy(); });
  global.leaderboards.clear();
  global.achievements.clear();
  global.skins.clear();
  global.levels.clear();
  global.achievementList.clear();
}

void InterfaceClear() {
  eng::ForEach<Logo>([](Logo& i) { i.Destroy(); });
  eng::ForEach<PlayerLockInfo>([](PlayerLockInfo& i) { i.Destroy(); });
  eng::ForEach<Player>([](Player& i) { i.Destroy(); });
  eng::ForEach<MobileButton>([](MobileButton& i) { i.Destroy(); });
}

void GameExit() { eng::EndGame(); }
