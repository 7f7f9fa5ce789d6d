/*
 * Turns a raw input snapshot into what game code queries during a frame. Update copies the
 * snapshot, tracks the paused state and maps mouse and touch positions from window pixels to view
 * and scene coordinates; the query methods then read only those stored results. Update therefore
 * has to run before the queries, and again when the view or window changes, for positions to
 * match. The two free functions serve input sources, which shape stick values and drop one-poll
 * events.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>

#include "engine/letterbox.h"

namespace eng {
namespace {
template <class List, class Value>
bool Holds(const List& list, Value v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
bool ValidKey(int key) { return key >= 0 && key < key::Count; }
}  // namespace

float ApplyDeadZone(float value, float deadZone) {
  // The 0.99 ceiling keeps the divisor 1 - zone above zero.
  const float zone = std::clamp(deadZone, 0.0f, 0.99f);
  const float size = std::abs(value);
  if (size <= zone) return 0;
  // With a zone of 0.2, a value of -0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and gets its sign back as
  // -0.5. Sizes beyond 1 are capped.
  return std::copysign(std::min(1.0f, (size - zone) / (1 - zone)), value);
}

void ClearTransientInput(InputSnapshot& s) {
  s.keysPressed.clear();
  s.keysReleased.clear();
  s.mousePressed.clear();
  s.mouseReleased.clear();
  s.wheel = 0;
  // Only the edges are reset; held and the position persist, so a resting finger stays down.
  for (auto& t : s.touches) t.pressed = t.released = false;
  for (auto& p : s.pads) p.pressed.clear(), p.released.clear();
  s.quitRequested = s.appPaused = s.appResumed = s.windowResized = false;
}

void InputState::Update(const InputSnapshot& snapshot, const View& view, int windowWidth, int windowHeight) {
  snap_ = snapshot;
  if (snap_.appPaused) appPaused_ = true;
  // Resume is tested last, so a snapshot carrying both events ends up not paused.
  if (snap_.appResumed) appPaused_ = false;
  // The inverse of the renderer's letterbox, so a point lands on what is drawn under it.
  Letterbox port{0, 0, view.w, view.h};
  // Without a usable window size the port stays equal to the view, so pixels map one to one.
  if (windowWidth > 0 && windowHeight > 0) {
    port = FitView(view.w, view.h, static_cast<float>(windowWidth), static_cast<float>(windowHeight));
  }
  // For a 640x360 view shown in a 1280x720 port at (0, 120), both factors are 0.5, and window
  // pixel (640, 480) becomes screen point (320, 180). The ternaries avoid dividing by an empty
  // port.
  const double sx = port.w > 0 ? view.w / port.w : 1.0, sy = port.h > 0 ? view.h / port.h : 1.0;
  screenX_ = (snap_.mouseX - port.x) * sx;
  screenY_ = (snap_.mouseY - port.y) * sy;
  // The view's corner is added for scene coordinates. Nothing is clamped, so a pointer over the
  // letterbox bars gives a point outside the view.
  mouseX_ = view.x + screenX_;
  mouseY_ = view.y + screenY_;
  for (int i = 0; i < kMaxTouches; ++i) {
    const auto& t = snap_.touches[i];
    touches_[i] = Touch{t.held, t.pressed, t.released, view.x + (t.x - port.x) * sx, view.y + (t.y - port.y) * sy};
  }
}

bool InputState::KeyPressed(int key) const {
  if (key == key::Any) return !snap_.keysPressed.empty();
  return Holds(snap_.keysPressed, key);
}

bool InputState::KeyHeld(int key) const {
  if (key == key::Any) return std::any_of(snap_.keyHeld.begin(), snap_.keyHeld.end(), [](bool h) { return h; });
  // The range check must come first, as key indexes the array; the pressed and released lists are
  // merely searched and need none.
  return ValidKey(key) && snap_.keyHeld[key];
}

bool InputState::KeyReleased(int key) const {
  if (key == key::Any) return !snap_.keysReleased.empty();
  return Holds(snap_.keysReleased, key);
}

bool InputState::MousePressed(MouseButton b) const { return Holds(snap_.mousePressed, b); }
bool InputState::MouseReleased(MouseButton b) const { return Holds(snap_.mouseReleased, b); }
bool InputState::MouseHeld(MouseButton b) const {
  const int i = static_cast<int>(b);
  return i >= 0 && i < static_cast<int>(MouseButton::Count) && snap_.mouseHeld[i];
}

const InputState::Touch& InputState::TouchDevice(int device) const {
  // Static, so the returned reference stays valid after the call.
  static const Touch kNone{};
  return device >= 0 && device < kMaxTouches ? touches_[device] : kNone;
}

const InputSnapshot::Pad* InputState::PadAt(int pad) const {
  // A disconnected pad counts as absent, so its buttons read as up and its axes as 0 whatever the
  // snapshot still holds.
  if (pad < 0 || pad >= kMaxGamepads || !snap_.pads[pad].connected) return nullptr;
  return &snap_.pads[pad];
}

bool InputState::PadConnected(int pad) const { return PadAt(pad) != nullptr; }

bool InputState::PadPressed(int pad, PadButton b) const {
  const auto* p = PadAt(pad);
  return p && Holds(p->pressed, b);
}

bool InputState::PadReleased(int pad, PadButton b) const {
  const auto* p = PadAt(pad);
  return p && Holds(p->released, b);
}

bool InputState::PadHeld(int pad, PadButton b) const {
  const auto* p = PadAt(pad);
  const int i = static_cast<int>(b);
  return p && i >= 0 && i < static_cast<int>(PadButton::Count) && p->held[i];
}

double InputState::PadAxisValue(int pad, PadAxis axis) const {
  const auto* p = PadAt(pad);
  const int i = static_cast<int>(axis);
  return p && i >= 0 && i < static_cast<int>(PadAxis::Count) ? p->axes[i] : 0.0;
}

}  // namespace eng
