/*
 * Builds the next input snapshot from scripted calls and delivers it when polled. The press,
 * release and move methods edit next_; Poll runs the actions that have come due, which edit it
 * too, then copies it out and clears its one-poll events. Held keys, positions and raw axis values
 * stay in next_ from poll to poll, so a script states only what changes.
 */
#include "engine/headless/headless_input.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/log.h"

namespace eng {
namespace {
// Key codes index keyHeld, so a bad one is logged and the call ignored before the array is
// touched.
bool ValidKey(int key) {
  if (key > key::Any && key < key::Count) return true;
  LogWrite("headless input: key code out of range: " + std::to_string(key));
  return false;
}
}  // namespace

void HeadlessInput::Poll(InputSnapshot& out) {
  ++polls_;
  // Actions scheduled by actions run in later polls, so walk what is due now only.
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->poll <= polls_) {
      // Due actions are moved out before any runs, because an action may call After, and growing
      // scheduled_ during this loop would invalidate the iterator.
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& s : due) s.action(*this);
  out = next_;
  for (int p = 0; p < kMaxGamepads; ++p) {
    // The dead zone is applied to the copy alone. Doing it in next_ would shrink a stick that is
    // held still a little more on every poll.
    for (float& axis : out.pads[p].axes) axis = ApplyDeadZone(axis, deadZones_[p]);
  }
  // This has to follow the copy, or the presses and releases would be lost before anyone saw them.
  ClearTransientInput(next_);
}

void HeadlessInput::SetPadDeadZone(int pad, float deadZone) {
  if (pad >= 0 && pad < kMaxGamepads) deadZones_[pad] = deadZone;
}

float HeadlessInput::PadDeadZone(int pad) const { return pad >= 0 && pad < kMaxGamepads ? deadZones_[pad] : 0; }

void HeadlessInput::After(int polls, std::function<void(HeadlessInput&)> action) {
  // Before the first poll, After(3) stores 3, and the third Poll raises polls_ to 3 and runs the
  // action. Zero or negative counts become 1; an action run in poll 3 that calls After(1) waits
  // for poll 4.
  scheduled_.push_back({polls_ + std::max(1, polls), std::move(action)});
}

void HeadlessInput::PressKey(int key) {
  if (!ValidKey(key)) return;
  // Pressing a held key adds no second press event, though lastKey is still updated. A press and
  // release between two polls reports both events with the key up.
  if (!next_.keyHeld[key]) next_.keysPressed.push_back(key);
  next_.keyHeld[key] = true;
  next_.lastKey = key;
}

void HeadlessInput::ReleaseKey(int key) {
  if (!ValidKey(key) || !next_.keyHeld[key]) return;
  next_.keyHeld[key] = false;
  next_.keysReleased.push_back(key);
}

void HeadlessInput::MoveMouse(float x, float y) { next_.mouseX = x, next_.mouseY = y; }

void HeadlessInput::PressMouse(MouseButton b) {
  auto& held = next_.mouseHeld[static_cast<int>(b)];
  if (!held) next_.mousePressed.push_back(b);
  held = true;
}

void HeadlessInput::ReleaseMouse(MouseButton b) {
  auto& held = next_.mouseHeld[static_cast<int>(b)];
  if (held) next_.mouseReleased.push_back(b);
  held = false;
}

void HeadlessInput::Wheel(int notches) { next_.wheel += notches; }

// The first finger also moves and presses the pointer's left button, as SDL's mouse events made
// from touches do, so a tap presses what a click presses.
void HeadlessInput::Touch(int device, float x, float y) {
  if (device < 0 || device >= kMaxTouches) return;
  auto& t = next_.touches[device];
  // A repeated call for a finger already down is a drag: the position changes without a new press.
  if (!t.held) t.pressed = true;
  t.held = true;
  t.x = x, t.y = y;
  if (device == 0) {
    MoveMouse(x, y);
    PressMouse(MouseButton::Left);
  }
}

void HeadlessInput::ReleaseTouch(int device) {
  if (device < 0 || device >= kMaxTouches || !next_.touches[device].held) return;
  next_.touches[device].held = false;
  next_.touches[device].released = true;
  if (device == 0) ReleaseMouse(MouseButton::Left);
}

InputSnapshot::Pad* HeadlessInput::PadAt(int pad) {
  return pad >= 0 && pad < kMaxGamepads ? &next_.pads[pad] : nullptr;
}

void HeadlessInput::ConnectPad(int pad, const std::string& name) {
  if (auto* p = PadAt(pad)) p->connected = true, p->name = name;
}

void HeadlessInput::DisconnectPad(int pad) {
  // The whole pad is reset, so held buttons vanish without release events.
  if (auto* p = PadAt(pad)) *p = InputSnapshot::Pad{};
}

void HeadlessInput::PressPad(int pad, PadButton b) {
  auto* p = PadAt(pad);
  if (!p) return;
  auto& held = p->held[static_cast<int>(b)];
  if (!held) p->pressed.push_back(b);
  held = true;
}

void HeadlessInput::ReleasePad(int pad, PadButton b) {
  auto* p = PadAt(pad);
  if (!p) return;
  auto& held = p->held[static_cast<int>(b)];
  if (held) p->released.push_back(b);
  held = false;
}

void HeadlessInput::SetPadAxis(int pad, PadAxis axis, float value) {
  if (auto* p = PadAt(pad)) p->axes[static_cast<int>(axis)] = value;
}

}  // namespace eng
