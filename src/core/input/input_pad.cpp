/*
 * Assigns connected pads to the configuration's slots and answers button tests through them. A
 * test takes two steps: the asker gives a slot index, and the slot gives the device number, or -1
 * when it is empty. The action tests go one step further back: they pick two buttons for the
 * action from the pad layout and run each through GamePadTest.
 */
#include "core/input/input_pad.h"

#include <algorithm>
#include <string>

#include "core/debug/debug_log.h"
#include "core/ids.h"
#include "core/input/input_asker.h"
#include "core/startup/config.h"
#include "core/startup/edition.h"

namespace {
int PadIndexOf(const eng::Instance& self) {
  const auto* asker = dynamic_cast<const InputAsker*>(&self);
  return asker ? asker->PadIndex() : 0;
}
}  // namespace

void GamePadInitCheck(Config& config) {
  if (ReleaseOf(config, kReleaseZuvo)) {
    config.canGamepad = false;
    return;
  }
  const eng::InputState& input = eng::Input();
  for (int pad = 0; pad < eng::kMaxGamepads; ++pad) {
    if (!input.PadConnected(pad)) continue;
    // A pad that already has a slot keeps it, so a repeated call adds no duplicates.
    if (std::find(config.gamepad.begin(), config.gamepad.end(), pad) != config.gamepad.end()) continue;
    // The lowest free slot is taken, whatever the device number: with all slots empty and pads 0
    // and 2 connected, slot 0 gets 0 and slot 1 gets 2.
    const auto slot = std::find(config.gamepad.begin(), config.gamepad.end(), -1);
    if (slot == config.gamepad.end()) return;
    *slot = pad;
    eng::TheWorld().backend().input().SetPadDeadZone(pad, static_cast<float>(config.deadzone));
    config.canGamepad = true;
    Log("Gamepad connected: " + std::to_string(pad));
  }
}

bool GamePadTest(const eng::Instance& self, eng::PadButton button, InputEdge edge) {
  const Config* config = ConfigInstance();
  const int index = PadIndexOf(self);
  // The index comes from the asker, so it is checked before it is used on the slot array.
  if (!config || index < 0 || index >= eng::kMaxGamepads) return false;
  const int pad = config->gamepad[static_cast<std::size_t>(index)];
  // An empty slot holds -1, which must not reach the input calls as a device number.
  if (pad < 0) return false;
  const eng::InputState& input = eng::Input();
  switch (edge) {
    case InputEdge::Pressed: return input.PadPressed(pad, button);
    case InputEdge::Held: return input.PadHeld(pad, button);
    case InputEdge::Released: return input.PadReleased(pad, button);
  }
  return false;
}

bool GamePadPressed(const eng::Instance& self, eng::PadButton button) {
  return GamePadTest(self, button, InputEdge::Pressed);
}
bool GamePadCheck(const eng::Instance& self, eng::PadButton button) {
  return GamePadTest(self, button, InputEdge::Held);
}
bool GamePadReleased(const eng::Instance& self, eng::PadButton button) {
  return GamePadTest(self, button, InputEdge::Released);
}

std::optional<std::pair<eng::PadButton, eng::PadButton>> PadButtonsFor(int code, const std::string& layout) {
  using B = eng::PadButton;
  // The layout changes only the first button of each pair: Up is Face4 under "yxab" and Face1
  // otherwise, while PadUp works in both.
  const bool faces = layout == "yxab";
  switch (code) {
    case action::Up: return std::pair{faces ? B::Face4 : B::Face1, B::PadUp};
    case action::Down: return std::pair{faces ? B::Face1 : B::Face2, B::PadDown};
    case action::Left: return std::pair{faces ? B::Face3 : B::ShoulderL, B::PadLeft};
    case action::Right: return std::pair{faces ? B::Face2 : B::ShoulderR, B::PadRight};
    default: return std::nullopt;
  }
}

bool GamePadTranslated(const eng::Instance& self, int code, InputEdge edge) {
  const Config* config = ConfigInstance();
  // canGamepad gates the action tests only; GamePadTest itself goes by the slots and does not look
  // at it.
  if (!config || !config->canGamepad) return false;
  // Only the first entry of padScheme is read, so both players share one layout.
  const std::string layout = config->padScheme.empty() ? "" : config->padScheme[0];
  const auto buttons = PadButtonsFor(code, layout);
  // The buttons are tested separately, so letting go of one counts as released even while the
  // other is still down.
  return buttons && (GamePadTest(self, buttons->first, edge) || GamePadTest(self, buttons->second, edge));
}

bool GamePadPressTranslated(const eng::Instance& self, int code) {
  return GamePadTranslated(self, code, InputEdge::Pressed);
}
bool GamePadCheckTranslated(const eng::Instance& self, int code) {
  return GamePadTranslated(self, code, InputEdge::Held);
}
bool GamePadReleaseTranslated(const eng::Instance& self, int code) {
  return GamePadTranslated(self, code, InputEdge::Released);
}
