/*
 * Handles the controller's per-frame work: global keys, the Steam overlay check, the start
 * screen's pigs, developer slow motion and the text drawn over a scene. Each handler first looks
 * at the scene and the configuration, then passes to a private helper. Calls into menus and fight
 * flow go through the later namespace. The overlay countdown and the frame-rate limits are fields,
 * so they carry over from frame to frame.
 */
#include "core/startup/game_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/sound.h"
#include "core/debug/debug_log.h"
#include "core/globals.h"
#include "core/input/player_input.h"
#include "core/pig_link.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"
#include "core/startup/later.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"

void GameControl::OnKeyPress(int key) {
  if (key == eng::key::Backspace || key == eng::key::Escape) {
    later::GameGoBack();
  } else if (key == eng::key::Letter('M')) {
    ToggleMusic();
  } else if (key == eng::key::Letter('N')) {
    ToggleSounds();
  } else if (key == eng::key::Letter('P')) {
    if (!SceneIs(kRoomGame)) return;
    // While the game runs, P needs a living first pig; while it is paused, the call goes through
    // even if that pig is dead.
    if (global.pause || FirstPigAlive()) later::PauseGame();
  } else if (key == eng::key::Letter('R')) {
    if (IsDevMode()) eng::RestartScene();
  } else if (key == eng::key::F(7)) {
    const bool on = FamilySafe(true);
    later::ShowMessage(_s(on ? "info_family_safe_on" : "info_family_safe_off"));
  }
}





// --- End of frame ------------------------------------------------------------------------------

void GameControl::OnEndFrame() {
  const Config* config = ConfigInstance();
  // Asks for the Steam flag and release but not for a ready bridge, so this test is looser than
  // Steam().
  if (SceneIs(kRoomGame) && config && config->steam && config->release == kReleaseSteam) {
    PollSteamOverlay();
  } else if (SceneIs(kRoomStart) && !IsDevMode()) {
    FaceTheMouse();
  }
  if (IsDevMode()) DeveloperSlowMotion();
}

void GameControl::PollSteamOverlay() {
  // Counts down before looking: with a frequency of 10, ten calls lower the step from 10 to 0 and
  // the eleventh asks the bridge and reloads the counter. An open menu or an existing pause keeps
  // PauseGame from being called again.
  if (overlayCheckStep > 0) {
    --overlayCheckStep;
    return;
  }
  overlayCheckStep = overlayCheckFreq;
  if (SteamBridge().OverlayActive() && !global.pause && !later::MenuOpen()) later::PauseGame();
}

void GameControl::FaceTheMouse() {
  const double mouseX = eng::Input().MouseX();
  ForEachPig([mouseX](PigLink& pig) {
    // One played from another machine faces where its player turns it.
    const auto* input = dynamic_cast<const PlayerInput*>(&pig.Self());
    // A pig that is no PlayerInput gives null here and still follows the mouse.
    if (input && !input->controllable) return;
    // The 32 units on each side form a dead zone that stops flicker: a pig at x 200 keeps its
    // facing while the mouse is between 168 and 232.
    if (mouseX > pig.Self().x + 32) pig.Face(1);
    if (mouseX < pig.Self().x - 32) pig.Face(-1);
  });
}

void GameControl::DeveloperSlowMotion() {
  eng::World& world = eng::TheWorld();
  const int fps = world.TargetFps();
  if (eng::Input().KeyHeld(eng::key::Shift)) {
    // Runs once per frame, so holding Shift takes 15 frames to go from 60 to 15 in steps of 3. The
    // floor is tested before subtracting; it is hit exactly because 45 is a multiple of 3, and
    // other step sizes could pass below it.
    if (fps > gameSpeedMin) world.SetTargetFps(fps - gameSpeedDec);
  } else {
    // The cap also pulls a target above gameSpeedNorm back down to it.
    world.SetTargetFps(std::min(fps + gameSpeedInc, gameSpeedNorm));
  }
}

// --- Drawing -----------------------------------------------------------------------------------

void GameControl::OnDrawEnd() {
  const Config* config = ConfigInstance();
  const PigLink* pig = FirstPig();
  if (!SceneIs(kRoomGame) || global.pause || !pig || !pig->Dead() || !config || !config->showTips) return;
  // Works on a copy, so the stored tip keeps its '#' line marks.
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
  // The faint black copy, shifted by 2, must be drawn first to lie under the white text as its
  // shadow.
  eng::DrawTextTransformed(tx + 2, ty + 2, text, 0.4, 0.4, 0);
  eng::DrawSetColor(eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(tx, ty, text, 0.4, 0.4, 0);
}

void GameControl::OnDrawScreen() {
  if (SceneIs(kRoomStart) && FamilySafe()) DrawFamilySafeBadge();
  const Config* config = ConfigInstance();
  if (SceneIs(kRoomGame) && config && config->debug) DrawDebugLine();
}

// Near the bottom-left corner at (64, height - 24), raised as far as it takes to show the
// picture whole.
void GameControl::DrawFamilySafeBadge() {
  constexpr double kScale = 0.8;
  const eng::SpriteRegistry& sprites = eng::TheWorld().sprites();
  if (!sprites.Has("sprite_bear")) return;
  const eng::SpriteId bear = sprites.Find("sprite_bear");
  const eng::SpriteInfo* picture = sprites.Get(bear);
  if (!picture) return;
  const double height = eng::SceneView().h;
  const double below = (picture->height - picture->yorigin) * kScale;
  const double x = std::max(64.0, picture->xorigin * kScale);
  // The smaller y wins. With a view height of 720, a picture reaching 50 below its origin covers
  // 40 when scaled, so y is 680 rather than 696.
  const double y = std::min(height - 24, height - below);
  eng::DrawSpriteExt(bear, 0, x, y, kScale, kScale, 0, eng::kWhite, 0.8);
}

void GameControl::DrawDebugLine() {
  // Dereferenced without a test, so the caller must have checked the record, as OnDrawScreen does.
  const Config& config = *ConfigInstance();
  const std::string line =
      LogValueText(std::round(eng::TheWorld().Fps())) + " FPS | " + config.mode + later::SpawnQueueText();
  eng::DrawSetFont(config.mainFont);
  eng::DrawSetHAlign(eng::HAlign::Left);
  eng::DrawSetVAlign(eng::VAlign::Bottom);
  // Compares the unrounded rate, so 49.6 is shown as 50 but in orange.
  eng::DrawSetColor(eng::TheWorld().Fps() < 50 ? eng::Color{255, 160, 64} : eng::kWhite);
  eng::DrawSetAlpha(1);
  eng::DrawTextTransformed(64, eng::SceneView().h - 32, line, 0.5, 0.5, 0);
}

// --- Whole-game operations ---------------------------------------------------------------------



void GameExit() { eng::EndGame(); }
