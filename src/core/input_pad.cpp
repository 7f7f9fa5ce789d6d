/*
 * Stores connected pads in the configuration's slots and tests a button on the pad that
 * gamepadIndex selects.
 */
#include "core/input_pad.h"

#include "core/config.h"
#include "core/edition.h"

void GamePadInitCheck(Config& config) {
  if (ReleaseOf(config, "zuvo")) return;
  const eng::InputState& input = eng::Input();
  int slot = 0;
  for (int pad = 0; pad < eng::kMaxGamepads; ++pad) {
    if (!input.PadConnected(pad)) continue;
    // Slots fill without gaps: pads 1 and 3 land in slots 0 and 1.
    config.gamepad[slot++] = pad;
    config.canGamepad = true;
  }
}

bool GamePadPressed(const Config& config, eng::PadButton button) {
  if (config.gamepadIndex < 0 || config.gamepadIndex >= eng::kMaxGamepads) return false;
  const int pad = config.gamepad[config.gamepadIndex];
  return pad >= 0 && eng::Input().PadPressed(pad, button);
}
