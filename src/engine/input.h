#pragma once
#include "engine/backend.h"

namespace eng {

// What the game reads about input in a frame: the backend's snapshot, with window pixels
// mapped into scene coordinates (through the view) and screen-layer coordinates.
class InputState {
 public:
  struct Touch {
    bool held = false, pressed = false, released = false;
    double x = 0, y = 0;  // scene coordinates
  };

  // Maps window pixels onto the view as the renderer shows it: letterboxed, ratio kept.
  void Update(const InputSnapshot& snapshot, const View& view, int windowWidth, int windowHeight);

  // key::Any asks about any key.
  bool KeyPressed(int key) const;
  bool KeyHeld(int key) const;
  bool KeyReleased(int key) const;
  int LastKey() const { return snap_.lastKey; }

  bool MousePressed(MouseButton b) const;
  bool MouseHeld(MouseButton b) const;
  bool MouseReleased(MouseButton b) const;
  double MouseX() const { return mouseX_; }
  double MouseY() const { return mouseY_; }
  double ScreenMouseX() const { return screenX_; }
  double ScreenMouseY() const { return screenY_; }
  int Wheel() const { return snap_.wheel; }

  const Touch& TouchDevice(int device) const;  // a released, untouched device when out of range

  bool PadConnected(int pad) const;
  bool PadPressed(int pad, PadButton b) const;
  bool PadHeld(int pad, PadButton b) const;
  bool PadReleased(int pad, PadButton b) const;
  double PadAxisValue(int pad, PadAxis axis) const;

  // Between the platform sending the game to the background and bringing it back.
  bool AppPaused() const { return appPaused_; }

  const InputSnapshot& snapshot() const { return snap_; }

 private:
  const InputSnapshot::Pad* PadAt(int pad) const;

  InputSnapshot snap_;
  bool appPaused_ = false;
  double mouseX_ = 0, mouseY_ = 0, screenX_ = 0, screenY_ = 0;
  std::array<Touch, kMaxTouches> touches_{};
};

// A stick value (-1..1) with its dead zone cut out and the rest stretched back to -1..1.
// Input sources apply it, each with the pad's own dead zone.
float ApplyDeadZone(float value, float deadZone);

// The part of a snapshot that describes one poll only; the world clears it before polling.
void ClearTransientInput(InputSnapshot& snapshot);

}  // namespace eng
