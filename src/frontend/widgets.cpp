/*
 * Runs the small buttons and decorations of the menu scenes. The pressable ones poll the mouse in
 * their own OnFrame through PressedOnMe, which tests the picture's frame at a given scale, and
 * then act at once: open a page, change scene, pause, quit or burst. The rest animate themselves
 * from a step counter, apart from PlayerConfig, which fills a grid with posed pigs when it is
 * created.
 */
#include "frontend/widgets.h"

#include <algorithm>
#include <cmath>

#include "combat/pig/player.h"
#include "core/audio/sound.h"
#include "core/effects/emitters.h"
#include "core/effects/pow.h"
#include "core/globals.h"
#include "core/helpers/sprite_lookup.h"
#include "core/startup/config.h"
#include "core/startup/game_control.h"
#include "core/startup/scenes.h"
#include "core/startup/services.h"
#include "frontend/pause.h"
#include "frontend/updates_button.h"
#include "frontend/web_pages.h"

namespace {
// Whether the pointer is over the instance's picture frame (unturned, at its scale).
bool PointerOverMe(const eng::Instance& self, double scale = 1) {
  // An instance without a known picture cannot be hovered or pressed. A 100 px wide picture with
  // its origin at 50, standing at x 200 with scale 0.8, covers 160 to 240, both edges included.
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(self.sprite);
  if (!info) return false;
  const eng::InputState& input = eng::Input();
  const double left = self.x - info->xorigin * scale, top = self.y - info->yorigin * scale;
  return input.MouseX() >= left && input.MouseX() <= left + info->width * scale && input.MouseY() >= top &&
         input.MouseY() <= top + info->height * scale;
}

bool PressedOnMe(const eng::Instance& self, double scale = 1) {
  return eng::Input().MousePressed(eng::MouseButton::Left) && PointerOverMe(self, scale);
}

void OpenPage(const std::string& url) { eng::TheWorld().backend().system().OpenUrl(url); }
}  // namespace

void SocialButton::OnCreate() {
  visible = false;
  // The one-frame wait lets a picture set just after creation still decide the page.
  timer[kTimerPage] = 1;
}

void SocialButton::OnTimer(int index) {
  if (index != kTimerPage) return;
  const WebPages& pages = GameWebPages();
  if (sprite == SpriteIfAny("sprite_button_facebook")) {
    url = pages.facebook;
  } else if (sprite == SpriteIfAny("sprite_button_android")) {
    url = pages.androidDeveloper;
  } else if (sprite == SpriteIfAny("sprite_button_apple")) {
    url = pages.appleDeveloper;
  } else {
    url = pages.social;
  }
}

void SocialButton::OnFrame() {
  // The step from 1 to 0 is what shows the button, so delay must start above 0.
  if (delay > 0 && --delay == 0) visible = true;
  if (!visible) return;
  // Begins once the button is visible: it shrinks from 1.2 to 0.8 in 8 frames, and the hit test
  // follows the current size.
  scale = std::max(0.8, scale - 0.05);
  hover = PointerOverMe(*this, scale);
  alpha = hover ? std::min(1.0, alpha + 0.1) : std::max(minAlpha, alpha - 0.1);
  if (PressedOnMe(*this, scale)) OpenPage(url);
}

void SocialButton::OnDraw() {
  if (sprite != eng::kNoSprite) eng::DrawSpriteExt(sprite, 0, x, y, scale, scale, 0, eng::kWhite, alpha);
}

void UpdatesButton::OnCreate() {
  sprite = SpriteIfAny("updates_button");
  alpha = 0.8;
}

void UpdatesButton::OnFrame() {
  eng::World& world = eng::TheWorld();
  x = world.SceneWidth() - kInset;
  y = world.SceneHeight() - kInset;
  const bool over = PointerOverMe(*this, scale);
  alpha = over ? 1 : 0.8;
  // The next hover test uses this size. A pointer in the rim between 0.9 and 1 therefore keeps
  // whichever state it had, and the button does not flicker there.
  scale = over ? 1 : 0.9;
  if (PressedOnMe(*this, scale)) SteamBridge().OpenOverlayUrl(GameWebPages().announcements);
}

void UpdatesButton::OnDraw() {
  if (sprite != eng::kNoSprite) eng::DrawSpriteExt(sprite, 0, x, y, scale, scale, 0, eng::kWhite, alpha);
}

void Button::OnFrame() {
  if (!PressedOnMe(*this)) return;
  // The checks run in this order, so a button with the ID "continue" changes scene even if it is
  // also marked as a pause button.
  if (ID == "continue") {
    eng::GotoScene(kRoomStart);
  } else if (isPauseButton) {
    PauseGame();
  } else if (sprite == SpriteIfAny("sprite_ui_buttons") && active) {
    const int picked = static_cast<int>(frame);
    if (picked == 2) GameExit();
    if (picked == 3) eng::GotoScene(kRoomStart);
  }
}

void Button::OnDraw() {
  const Config* config = ConfigInstance();
  if (config && config->record) return;
  if (isPauseButton) {
    const eng::SpriteId sheet = SpriteIfAny("sprite_ui_buttons");
    // A pause button takes its picture from the UI sheet, frame 1 while paused and 0 otherwise,
    // whatever its own sprite is.
    if (sheet != eng::kNoSprite) eng::DrawSprite(sheet, global.pause ? 1 : 0, x, y);
    return;
  }
  if (sprite == eng::kNoSprite) return;
  const eng::Color tint = active ? eng::kWhite : eng::Color{192, 192, 192};
  eng::DrawSpriteExt(sprite, static_cast<int>(frame), x, y, xscale, yscale, angle, tint, active ? 1 : 0.5);
  if (icon != eng::kNoSprite) eng::DrawSprite(icon, 0, x, y);
}

void TwitterBloon::OnCreate() {
  sprite = SpriteIfAny("twitter_bloon");
  basex = x;
  basey = y;
}

void TwitterBloon::OnFrame() {
  ++step;
  // The drift goes 2 px a frame until it is used up: 120 px right in 60 frames and 140 px up in
  // 70.
  if (movex > 0) basex += 2, movex -= 2;
  if (movey > 0) basey -= 2, movey -= 2;
  const double s = 10 * std::sin(step * 0.03);
  // The sway is added to the base position afresh each frame, so it does not pile up: at most 5 px
  // sideways, 10 px up or down and 1 degree of tilt.
  x = basex + s / 2;
  y = basey + s;
  angle = s * 0.1;
  if (!PressedOnMe(*this)) return;
  eng::ParticleWorld& particles = eng::TheWorld().particles();
  particles.Emit(global.psBack, global.confeti, x, y, 24);
  particles.Emit(global.ps, global.confeti, x, y - 24, 12);
  eng::Create<Pow>(x, y - 24);
  PlaySoundAtGain(sfx::kPop, 0.3);
  PartCircle(global.ps, x, y - 24, global.starSparks, 8);
  ShareScoreFromGame(global.kills, global.best);
  Destroy();
}

void LoadingAxe::OnCreate() {
  sprite = SpriteIfAny("loading_axe");
  alpha = 0.8;
}

void LoadingAxe::OnFrame() {
  // The sine changes the speed between 2 and 4 degrees a frame, so the axe does not stop or turn
  // back.
  angle -= 3 + std::sin(step * 0.05);
  ++step;
}

void PlayerConfig::OnCreate() {
  const eng::SpriteId sheet = SpriteIfAny("pig_default_base");
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(sheet);
  if (!info) return;
  const eng::View& view = eng::SceneView();
  double px = kCell / 2, py = view.y + kCell / 2;
  for (int f = 0; f < info->frames; ++f) {
    Player& pig = eng::Create<Player>(px, py);
    pig.controllable = false;
    pig.frame = f;
    // Stops the animation, so that each pig holds the frame it was given.
    pig.frameSpeed = 0;
    pig.hasProjectile = true;
    pig.dir = 1;
    // The test comes after the pig is placed. In a view 960 wide the limit is 776, so pigs stand
    // at 92, 276, 460, 644 and 828, and the sixth starts a new row.
    if (px > view.w - kCell) {
      px = kCell / 2;
      py += kCell;
    } else {
      px += kCell;
    }
  }
}

void ShareScoreFromGame(double, double) {}
