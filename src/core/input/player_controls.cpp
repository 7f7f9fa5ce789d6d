/*
 * Looks up and changes the players' control schemes, and turns presses and touches into the pig's
 * input state. A scheme lives in two places, on the live pigs and in the configuration, and
 * SetPlayerControls updates both before it saves. The touch code keeps its state on the pig
 * between frames, so one gesture can span several calls of SwipeCheck.
 */
#include "core/input/player_controls.h"

#include <cmath>
#include <string>

#include "core/debug/debug_log.h"
#include "core/input/player_input.h"
#include "core/settings/settings_file.h"
#include "core/startup/config.h"
#include "core/startup/scenes.h"

int PlayerControls(int player) {
  if (SceneIs(kRoomGame) || SceneIs(kRoomMiniGame) || SceneIs(kRoomStart)) return 0;
  const Config* config = ConfigInstance();
  // An unknown player or a missing configuration falls back to scheme 0, every input.
  if (!config || player < 0 || player > 1) return 0;
  return config->schemes[static_cast<std::size_t>(player)];
}

void SetPlayerControls(int player, int scheme) {
  // The player number indexes the stored schemes further down, so a wrong one must stop here.
  if (player < 0 || player > 1) {
    Log("SetPlayerControls: no player " + std::to_string(player));
    return;
  }
  eng::ForEach<eng::Instance>([&](eng::Instance& inst) {
    auto* pig = dynamic_cast<PlayerInput*>(&inst);
    if (!pig || pig->ID != player) return;
    pig->scheme = scheme;
    if (scheme == 4) pig->UsePad(0);
    if (scheme == 5) pig->UsePad(1);
  });
  if (Config* config = ConfigInstance()) config->schemes[static_cast<std::size_t>(player)] = scheme;
  IniSaveData();
}

void HoldReset(PlayerInput& pig, std::optional<int> code) {
  if (code) {
    pig.holding.Set(*code, true);
    pig.released.Set(*code, false);
  }
  for (int arrow : action::kArrows) pig.hold.Set(arrow, 0);
}

namespace {
// A vertical move of more than the swipe distance: up when the finger went up.
bool Swipe(PlayerInput& pig, double y) {
  // Screen y grows downwards: a touch from 300 to 270 gives 30 and counts as up, while a move of
  // exactly 18 is still no swipe.
  const double distance = pig.touch_y - y;
  if (std::abs(distance) <= kSwipeDistance) return false;
  (distance < 0 ? pig.downPressed : pig.upPressed) = true;
  return true;
}
}  // namespace

void SwipeCheck(PlayerInput& pig) {
  const eng::InputState& input = eng::Input();
  bool press = false;
  for (int device = 0; device < eng::kMaxTouches && !press; ++device) {
    if (!input.TouchDevice(device).pressed) continue;
    pig.activeTouch = device;
    press = true;
  }
  // activeTouch outlives the frame of the press, so later calls follow the same device until
  // another press replaces it.
  const eng::InputState::Touch& touch = input.TouchDevice(pig.activeTouch);
  if (press) {
    pig.swipeFired = false;
    pig.touch_y = touch.y;
    (touch.x < eng::TheWorld().SceneWidth() / 2 ? pig.leftPressed : pig.rightPressed) = true;
  }
  // swipeFired limits a touch to one swipe, however far the finger travels.
  if (touch.held && !pig.swipeFired && Swipe(pig, touch.y)) pig.swipeFired = true;
  if (touch.released) {
    // A last chance for a quick flick that had not passed the distance while held.
    if (!pig.swipeFired) Swipe(pig, touch.y);
    pig.touch_y = 0;
  }
}
