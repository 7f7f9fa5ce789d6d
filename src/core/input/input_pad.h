#pragma once
#include <optional>
#include <string>
#include <utility>

#include "core/input/input_actions.h"
#include "engine/keys.h"

class Config;

// Puts every connected pad that has no slot yet into the next free one and sets canGamepad
// (never on zuvo). Runs once, at the configuration's creation: a pad plugged in later waits for
// the next start.
void GamePadInitCheck(Config& config);

// A single button on the asker's pad (its gamepadIndex slot; slot 0 for askers without one).
bool GamePadPressed(const eng::Instance& self, eng::PadButton button);
bool GamePadCheck(const eng::Instance& self, eng::PadButton button);
bool GamePadReleased(const eng::Instance& self, eng::PadButton button);
bool GamePadTest(const eng::Instance& self, eng::PadButton button, InputEdge edge);

// The two buttons of an arrow action under a pad layout ("yxab", anything else is
// "shoulders + AB"); none for confirm and other codes.
std::optional<std::pair<eng::PadButton, eng::PadButton>> PadButtonsFor(int code, const std::string& layout);

// Either button of the action under the current layout; false without a detected pad.
bool GamePadPressTranslated(const eng::Instance& self, int code);
bool GamePadCheckTranslated(const eng::Instance& self, int code);
bool GamePadReleaseTranslated(const eng::Instance& self, int code);
bool GamePadTranslated(const eng::Instance& self, int code, InputEdge edge);
