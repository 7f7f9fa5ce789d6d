// GameControl's creation, its scene starts and ends and the clean-up: the start-up wiring, which
// creates and calls every subsystem.
#include "core/startup/game_control.h"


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
#include "flow/fight_exit.h"
#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "flow/levels.h"
#include "frontend/ads.h"
#include "frontend/interface_props.h"
#include "frontend/skin_select.h"
#include "frontend/loading_axes.h"
#include "frontend/logo.h"
#include "frontend/menus.h"
#include "frontend/widgets.h"
#include "frontend/skins.h"
#include "frontend/updates_button.h"
#include "frontend/user_content.h"
#include "progress/achievements.h"
#include "progress/stats_manager.h"



// Runs once per controller; the splash scene creates one only when none exists. Config has to
// exist before the settings are read, because the tutorial flag is copied into it straight
// afterwards.
void GameControl::OnCreate() {
  persistent = true;
  // The world arrives seeded: from the system's entropy in a real run, by the test otherwise.
  eng::World& world = eng::TheWorld();
  ParticlesInit();
  Config& config = eng::Create<Config>(x, y);
  eng::Create<Camera>(0, 0);
  eng::Create<UserContent>(0, 0);

  tip.clear();
  global.pause = false;
  // Zeroed before IniReadData and raised by one after it, so a count set in between would be
  // continued, not lost.
  global.runCount = 0;
  global.shotcounter = 1;
  lastMenu = MenuKind::MainMenu;
  showMainMenu = true;
  IniReadData();
  config.showTutorial = global.tutorial == 1;
  global.paused = false;
  global.hitCounter = 0;
  global.spawnCounter = 0;
  // Measured up from the bottom of the scene: a height of 720 puts groundPos at 520 and ground at
  // 584.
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
    // The centered flag makes this happen once per configuration record, so a window the player
    // has moved is not pulled back by a later timer.
    if (!config || config->centered || config->web) return;
    eng::Window& window = eng::TheWorld().backend().window();
    window.Center();
    if (eng::TheWorld().backend().system().Os() == eng::OsType::MacOs) window.Center();
    config->centered = true;
  } else if (index == kTimerFirstMenu) {
    // The start scene's first menu: a scene left within its 5 frames gets none (a fight
    // would show the menus, the outfit carousel's pigs among them).
    if (!SceneIs(kRoomStart)) return;
    // Unlocks are checked before the menu is built, so the menu starts from their current state.
    GameCheckUnlocks();
    CreateMenu(lastMenu);
  }
}

// The second choice of lastMenu overrides the first, so the order matters. A desktop web page gets
// StartGameMenu; a mobile web page or the Zuvo release ends with MainMenu although showMainMenu is
// false. Elsewhere on desktop, lastMenu keeps its value.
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
  // The two play scenes are left out because StartScene hands them to GameStart.
  if (!SceneIs(kRoomGame) && !SceneIs(kRoomVolleyBall)) GameStateSet(kStateNone);
  StartScene();
}

// Picks the set-up by scene name, and a scene without a branch gets none. The splash branch
// prepares the catalogues that the later scenes use, so it has to run before them.
void GameControl::StartScene() {
  eng::World& world = eng::TheWorld();
  Config* config = ConfigInstance();
  if (SceneIs(kRoomSplash)) {
    ChooseFirstMenu();
    LevelsInit();
    SkinsInit();
    ItemsInit();
    // A restarted splash comes through here again, so the existing statistics object is kept
    // instead of doubled.
    if (!eng::Exists<StatsManager>()) eng::Create<StatsManager>(0, 0);
    AchievementsSetup();
    MouseCursorUpdate(true);
    eng::Create<LoadingAxes>(world.SceneWidth() / 2, world.SceneHeight() - 64);
    // The main screen's pigs and backdrop are rasterised while the splash shows.
    std::vector<eng::SpriteId> coming = LevelPictures(CurrentLevel());
    // Needs the level and skin set-up above to have run, since the list is built from the current
    // level and the skins' standing sheets.
    for (eng::SpriteId sheet : SkinStandingSheets()) coming.push_back(sheet);
    world.backend().renderer().PrefetchArt(coming);
  } else if (SceneIs(kRoomStart)) {
    CameraZoom(0.9);
    GameCheckUnlocks();
    // A level chosen here shows its backdrops at once.
    world.backend().renderer().PrefetchArt(OpenLevelPictures());
    MouseCursorUpdate(true);
    eng::Create<Shadows>(0, 0);
    // Starts the five-frame wait after which OnTimer creates the first menu.
    timer[kTimerFirstMenu] = 5;
    // Asked once per scene start: if Steam becomes ready later, the button and banner wait for the
    // next start of this scene.
    if (Steam()) {
      eng::Create<UpdatesButton>(0, 0);
      eng::Create<Banner>(0, 0);
    }
  } else if (SceneIs(kRoomGame) || SceneIs(kRoomVolleyBall)) {
    CameraZoom(1);
    MouseCursorUpdate(false);
    // Particles left from the previous scene go before GameStart can add new ones.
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
  // Banking comes before the achievements save, so a change it makes there is still written.
  if (SceneIs(kRoomGame)) BankUnbankedKills();
  AchievementsSaveUnsaved();
  if (SceneIs(kRoomVolleyBall)) {
    // Leaving the ball game restores the classic game, so the choice does not leak into the next
    // scene.
    if (Config* config = ConfigInstance()) config->game = kGameClassic;
  }
  Log("ROOM END: " + std::string(SceneName()));
  // Players are activated first so that the unload loop also reaches pigs that were inactive.
  eng::Activate<Player>();
  eng::ForEach<Player>([](Player& pig) { SkinUnload(pig); });
}

void GameControl::OnGameEnd() {
  AchievementsSaveUnsaved();
  // The exit scene's GameCleanup also calls ParticlesCleanup, so this may be the second request; a
  // global.ps of -1 skips it.
  if (global.ps != -1) ParticlesCleanup();
}

// Undoes much of the splash set-up. The cleared lists must not be used again until the splash
// branch of StartScene has run its initialisers.
void GameCleanup() {
  ParticlesCleanup();
  eng::ForEach<StatsManager>([](StatsManager& stats) { stats.Destroy(); });
  global.leaderboards.clear();
  global.achievements.clear();
  global.skins.clear();
  global.levels.clear();
  global.achievementList.clear();
}

// Destroys the Player instances too, not just the widgets, so calling it during a fight would
// remove the fighters.
void InterfaceClear() {
  eng::ForEach<Logo>([](Logo& i) { i.Destroy(); });
  eng::ForEach<PlayerLockInfo>([](PlayerLockInfo& i) { i.Destroy(); });
  eng::ForEach<Player>([](Player& i) { i.Destroy(); });
  eng::ForEach<MobileButton>([](MobileButton& i) { i.Destroy(); });
}
