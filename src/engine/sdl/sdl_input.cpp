/*
 * Turns SDL's event queue into one input snapshot per call of Poll. Poll clears the one-frame
 * facts, hands each waiting event to a handler by its type, applies the dead zones to the stick
 * axes and copies the result out. Held states stay in the kept snapshot between calls, so the
 * handlers record a press or release only where a held state changes. Side tables tie SDL's own
 * ids (scancodes, finger ids, joystick instances) to key codes, touch slots and pad slots, and
 * have to change in step with the snapshot.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/sdl/sdl_key_map.h"

namespace eng {
namespace {

constexpr float kTriggerDown = 0.55f, kTriggerUp = 0.45f;  // apart, so a trigger near the line does not chatter
constexpr float kDefaultDeadZone = 0.1f;

// Adds to a list only when the state changes, so a repeated down or up leaves no second entry. A
// press and release within one frame land in both lists, with held false at the end.
template <typename Button>
void SetButton(bool down, Button button, bool& held, std::vector<Button>& pressed, std::vector<Button>& released) {
  if (down == held) return;
  held = down;
  (down ? pressed : released).push_back(button);
}

}  // namespace

// Everything here outlives a frame; BeginFrame clears only the edges and one-frame flags inside
// state.
struct SdlInput::Impl {
  struct PadSlot {
    SDL_GameController* controller = nullptr;
    // Later events name the pad by this id, not by the device index it was opened with; -1 while
    // the slot is empty.
    SDL_JoystickID instance = -1;
    float deadZone = kDefaultDeadZone;
    // Stick values from -1 to 1 before the dead zone. Keeping them lets a changed dead zone take
    // effect at the next Poll without a new axis event.
    std::array<float, static_cast<int>(PadAxis::Count)> raw{};
  };

  InputSnapshot state;
  std::map<int, int> keyOfScancode;  // keys down now, so a release matches its press
  // How many physical keys now hold each game code, since two keys can share one (left and right
  // Shift).
  std::array<int, key::Count> keyDownCount{};
  // An entry means something only while fingerDown is true for the same slot; lifting a finger
  // leaves the old id behind.
  std::array<SDL_FingerID, kMaxTouches> fingers{};
  std::array<bool, kMaxTouches> fingerDown{};
  bool mouseTouch = false;  // the mouse is standing in for touch 0
  std::array<PadSlot, kMaxGamepads> pads{};
  bool paused = false;
  bool controllers = false;

  // Held keys and buttons, positions, axes and lastKey are left as they were; only what belongs to
  // a single frame goes.
  void BeginFrame() {
    state.keysPressed.clear();
    state.keysReleased.clear();
    state.mousePressed.clear();
    state.mouseReleased.clear();
    state.wheel = 0;
    for (auto& t : state.touches) t.pressed = t.released = false;
    for (auto& p : state.pads) p.pressed.clear(), p.released.clear();
    state.quitRequested = state.appPaused = state.appResumed = state.windowResized = false;
  }

  // Counts the keys behind a code and reports only the first down and the last up. Left Shift
  // takes the count from 0 to 1 and is a press; right Shift makes it 2 and either release makes it
  // 1, both silent; the last release reaches 0 and is reported.
  void Key(int code, bool down) {
    if (code == key::None) return;
    int& count = keyDownCount[static_cast<std::size_t>(code)];
    const bool wasHeld = count > 0;
    count = std::max(0, count + (down ? 1 : -1));
    const bool held = count > 0;
    if (held == wasHeld) return;
    state.keyHeld[static_cast<std::size_t>(code)] = held;
    (held ? state.keysPressed : state.keysReleased).push_back(code);
    if (held) state.lastKey = code;
  }

  // A key is translated once, on its press. The release uses the remembered code, so a layout
  // change while the key is down cannot leave the old code held.
  void OnKey(const SDL_KeyboardEvent& e) {
    const int scancode = e.keysym.scancode;
    if (e.type == SDL_KEYDOWN) {
      if (keyOfScancode.contains(scancode)) return;  // auto-repeat
      const int code = GameKeyFromSdl(e.keysym.sym, scancode);
      // Keys without a game code are remembered too, as key::None, which Key ignores; their
      // repeats then stop at the check above.
      keyOfScancode[scancode] = code;
      Key(code, true);
    } else if (const auto it = keyOfScancode.find(scancode); it != keyOfScancode.end()) {
      const int code = it->second;
      keyOfScancode.erase(it);
      Key(code, false);
    }
  }

  // Goes through Key so that the releases are reported. The entries are gone afterwards, so a late
  // key-up finds nothing to do, while a key-down for a key still held counts as a new press.
  void ReleaseAllKeys() {
    while (!keyOfScancode.empty()) {
      const int code = keyOfScancode.begin()->second;
      keyOfScancode.erase(keyOfScancode.begin());
      Key(code, false);
    }
  }

  static std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
      case SDL_BUTTON_LEFT: return MouseButton::Left;
      case SDL_BUTTON_RIGHT: return MouseButton::Right;
      case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
      default: return std::nullopt;
    }
  }

  // The position is stored even when nothing is pressed or let go, so a plain move is a call with
  // down = true on a touch already held.
  void Touch(int slot, bool down, float x, float y) {
    InputSnapshot::Touch& t = state.touches[static_cast<std::size_t>(slot)];
    t.x = x;
    t.y = y;
    if (down == t.held) return;
    t.held = down;
    (down ? t.pressed : t.released) = true;
  }

  void OnMouseButton(const SDL_MouseButtonEvent& e) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    state.mouseX = static_cast<float>(e.x);
    state.mouseY = static_cast<float>(e.y);
    if (const auto button = ToMouseButton(e.button)) {
      SetButton(down, *button, state.mouseHeld[static_cast<std::size_t>(*button)], state.mousePressed, state.mouseReleased);
    }
    // A real mouse also acts as touch 0, unless a finger already holds it; mouse events that
    // SDL makes from fingers are left to the finger events.
    if (e.button != SDL_BUTTON_LEFT || e.which == SDL_TOUCH_MOUSEID) return;
    // If a finger has slot 0, mouseTouch stays false and neither this press nor its release
    // disturbs the finger.
    if (down && !fingerDown[0]) mouseTouch = true;
    if (mouseTouch) Touch(0, down, state.mouseX, state.mouseY);
    // Cleared only after Touch has seen the release; the other way round, touch 0 would stay held.
    if (!down) mouseTouch = false;
  }

  void OnMouseMotion(const SDL_MouseMotionEvent& e) {
    state.mouseX = static_cast<float>(e.x);
    state.mouseY = static_cast<float>(e.y);
    if (mouseTouch && e.which != SDL_TOUCH_MOUSEID) Touch(0, true, state.mouseX, state.mouseY);
  }

  // Tries the event's window, then the one under the mouse, then the one with the keyboard. With
  // none the size is 1 by 1, which leaves finger positions as fractions.
  static std::array<float, 2> WindowSize(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    int w = 1, h = 1;
    if (window) SDL_GetWindowSize(window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
  }

  // SDL gives finger positions as fractions of the window, so 0.25 across a window 1280 wide
  // becomes 320, the same units as the mouse.
  void OnFinger(const SDL_TouchFingerEvent& e) {
    const auto size = WindowSize(e.windowID);
    const float x = e.x * size[0], y = e.y * size[1];
    int slot = -1;
    for (int i = 0; i < kMaxTouches; ++i) {
      if (fingerDown[static_cast<std::size_t>(i)] && fingers[static_cast<std::size_t>(i)] == e.fingerId) slot = i;
    }
    if (e.type == SDL_FINGERDOWN && slot < 0) {
      for (int i = 0; i < kMaxTouches && slot < 0; ++i) {
        // Slot 0 is passed over while the mouse stands in for it, or finger and mouse would move
        // the same touch.
        if (!fingerDown[static_cast<std::size_t>(i)] && !(i == 0 && mouseTouch)) slot = i;
      }
      if (slot < 0) return;  // a third finger
      fingerDown[static_cast<std::size_t>(slot)] = true;
      fingers[static_cast<std::size_t>(slot)] = e.fingerId;
    }
    // Moves and lifts of a finger that got no slot end here. It gets none later either, even if
    // one falls free, because only a finger-down hands out slots.
    if (slot < 0) return;
    const bool up = e.type == SDL_FINGERUP;
    Touch(slot, !up, x, y);
    if (up) fingerDown[static_cast<std::size_t>(slot)] = false;
  }

  int SlotOf(SDL_JoystickID instance) const {
    for (int i = 0; i < kMaxGamepads; ++i) {
      if (pads[static_cast<std::size_t>(i)].controller && pads[static_cast<std::size_t>(i)].instance == instance) return i;
    }
    return -1;
  }

  // Takes a device index, which can change as devices come and go; the instance id read after
  // opening is what the slot keeps. A pad that already has a slot is left alone.
  void PadAdded(int deviceIndex) {
    if (SlotOf(SDL_JoystickGetDeviceInstanceID(deviceIndex)) >= 0) return;
    const auto free = std::find_if(pads.begin(), pads.end(), [](const PadSlot& p) { return !p.controller; });
    if (free == pads.end()) {
      LogWrite("gamepad ignored: all four slots are taken");
      return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
      LogWrite(std::string("gamepad could not be opened: ") + SDL_GetError());
      return;
    }
    free->controller = controller;
    free->instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // Only the stick values start afresh. The dead zone belongs to the slot and carries over to
    // the next pad that lands in it.
    free->raw = {};
    const auto slot = static_cast<std::size_t>(free - pads.begin());
    const char* name = SDL_GameControllerName(controller);
    state.pads[slot].connected = true;
    state.pads[slot].name = name ? name : "gamepad";
    LogWrite("gamepad connected in slot " + std::to_string(slot) + ": " + state.pads[slot].name);
  }

  void PadRemoved(SDL_JoystickID instance) {
    const int slot = SlotOf(instance);
    if (slot < 0) return;
    PadSlot& p = pads[static_cast<std::size_t>(slot)];
    SDL_GameControllerClose(p.controller);
    p.controller = nullptr;
    p.instance = -1;
    p.raw = {};
    InputSnapshot::Pad& pad = state.pads[static_cast<std::size_t>(slot)];
    // Buttons still down are let go through SetButton, so the game finds their releases in this
    // frame's lists even though the pad is already gone.
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
      SetButton(false, static_cast<PadButton>(b), pad.held[static_cast<std::size_t>(b)], pad.pressed, pad.released);
    }
    pad.connected = false;
    pad.name.clear();
    pad.axes = {};
    LogWrite("gamepad disconnected from slot " + std::to_string(slot));
  }

  void PadButtonEvent(SDL_JoystickID instance, PadButton button, bool down) {
    const int slot = SlotOf(instance);
    if (slot < 0) return;
    InputSnapshot::Pad& pad = state.pads[static_cast<std::size_t>(slot)];
    SetButton(down, button, pad.held[static_cast<std::size_t>(button)], pad.pressed, pad.released);
  }

  void OnAxis(const SDL_ControllerAxisEvent& e) {
    const int slot = SlotOf(e.which);
    if (slot < 0) return;
    // The raw range is -32768 to 32767, so the lowest value divides to just under -1 and is raised
    // to -1.
    const float value = std::max(-1.0f, e.value / 32767.0f);
    // The threshold depends on the present state: a trigger at 0.5 is not yet pressed on the way
    // up, counts as pressed from above 0.55, stays held when it falls back to 0.5 and is let go at
    // 0.45.
    auto trigger = [&](PadButton button) {
      const bool held = state.pads[static_cast<std::size_t>(slot)].held[static_cast<std::size_t>(button)];
      PadButtonEvent(e.which, button, held ? value > kTriggerUp : value > kTriggerDown);
    };
    // FinishFrame copies raw to the snapshot's axes index by index, so these numbers are also the
    // places where the game finds each stick axis.
    switch (e.axis) {
      case SDL_CONTROLLER_AXIS_LEFTX: pads[static_cast<std::size_t>(slot)].raw[0] = value; break;
      case SDL_CONTROLLER_AXIS_LEFTY: pads[static_cast<std::size_t>(slot)].raw[1] = value; break;
      case SDL_CONTROLLER_AXIS_RIGHTX: pads[static_cast<std::size_t>(slot)].raw[2] = value; break;
      case SDL_CONTROLLER_AXIS_RIGHTY: pads[static_cast<std::size_t>(slot)].raw[3] = value; break;
      case SDL_CONTROLLER_AXIS_TRIGGERLEFT: trigger(PadButton::TriggerL); break;
      case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: trigger(PadButton::TriggerR); break;
      default: break;
    }
  }

  // Losing focus and being minimised can both arrive for one change; only the first sets a flag. A
  // pause and a resume within the same frame set both flags.
  void Pause(bool pause) {
    if (pause == paused) return;
    paused = pause;
    (pause ? state.appPaused : state.appResumed) = true;
    if (pause) ReleaseAllKeys();  // keys let go in another window would stay stuck
  }

  void OnWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
      case SDL_WINDOWEVENT_MINIMIZED: Pause(true); break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
      case SDL_WINDOWEVENT_RESTORED: Pause(false); break;
      case SDL_WINDOWEVENT_SIZE_CHANGED: state.windowResized = true; break;
      default: break;
    }
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
      case SDL_KEYUP: OnKey(e.key); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: OnMouseButton(e.button); break;
      case SDL_MOUSEMOTION: OnMouseMotion(e.motion); break;
      // Several wheel events in a frame add up. A flipped wheel has its sign turned back, so y = 1
      // counts as -1.
      case SDL_MOUSEWHEEL: state.wheel += (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1) * e.wheel.y; break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: OnFinger(e.tfinger); break;
      // SDL fills which with a device index here but with an instance id in the removed event,
      // hence the different parameters of the two handlers.
      case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(e.cdevice.which); break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (const auto button = PadButtonFromSdl(e.cbutton.button)) PadButtonEvent(e.cbutton.which, *button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION: OnAxis(e.caxis); break;
      case SDL_WINDOWEVENT: OnWindow(e.window); break;
      case SDL_APP_WILLENTERBACKGROUND: Pause(true); break;
      case SDL_APP_DIDENTERFOREGROUND: Pause(false); break;
      case SDL_QUIT: state.quitRequested = true; break;
      default: break;
    }
  }

  // Runs after the last event, so only the latest stick position of the frame counts. It starts
  // from raw each time; filtering the stored axes again would shrink them frame by frame.
  void FinishFrame() {
    for (int i = 0; i < kMaxGamepads; ++i) {
      const PadSlot& p = pads[static_cast<std::size_t>(i)];
      for (std::size_t a = 0; a < p.raw.size(); ++a) state.pads[static_cast<std::size_t>(i)].axes[a] = ApplyDeadZone(p.raw[a], p.deadZone);
    }
  }
};

SdlInput::SdlInput() : impl_(std::make_unique<Impl>()) {
  // Face buttons by position (bottom, right, left, top), also on pads that label them otherwise.
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  // We make touch 0 from the mouse ourselves.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) LogWrite(std::string("input: no event system: ") + SDL_GetError());
  // Remembered so that the destructor quits the controller subsystem only if it was started here.
  // Without it the keyboard, mouse and touch handlers still work.
  impl_->controllers = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!impl_->controllers) {
    LogWrite(std::string("input: gamepads unavailable: ") + SDL_GetError());
    return;
  }
  // Pads already plugged in are open before the first frame; their added events change nothing.
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    if (SDL_IsGameController(device)) impl_->PadAdded(device);
  }
}

// Pads are closed while the controller subsystem that opened them is still running.
SdlInput::~SdlInput() {
  for (auto& p : impl_->pads) {
    if (p.controller) SDL_GameControllerClose(p.controller);
  }
  if (impl_->controllers) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// The edges in out cover the time since the previous Poll, so a caller that skips a snapshot
// misses its presses and releases.
void SdlInput::Poll(InputSnapshot& out) {
  impl_->BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) impl_->Handle(event);
  impl_->FinishFrame();
  out = impl_->state;
}

// Works on an empty slot as well. The value is kept below 1, so 1.5 becomes 0.99, and the next
// Poll uses it.
void SdlInput::SetPadDeadZone(int pad, float deadZone) {
  if (pad < 0 || pad >= kMaxGamepads) return;
  impl_->pads[static_cast<std::size_t>(pad)].deadZone = std::clamp(deadZone, 0.0f, 0.99f);
}

}  // namespace eng
