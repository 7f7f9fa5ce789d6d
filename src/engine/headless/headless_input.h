#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend.h"

namespace eng {

// Scripted input. Calls take effect at the next poll (one poll a frame); `After` schedules
// an action for a later poll, so a test can lay out a whole sequence up front.
class HeadlessInput : public InputSource {
 public:
  void Poll(InputSnapshot& out) override;
  void SetPadDeadZone(int pad, float deadZone) override;
  float PadDeadZone(int pad) const;

  // Runs `action` just before poll number `polls` from now (1 is the next poll).
  void After(int polls, std::function<void(HeadlessInput&)> action);

  void PressKey(int key);
  void ReleaseKey(int key);
  void MoveMouse(float x, float y);  // window pixels
  void PressMouse(MouseButton b);
  void ReleaseMouse(MouseButton b);
  void Wheel(int notches);
  void Touch(int device, float x, float y);  // presses or drags
  void ReleaseTouch(int device);
  void ConnectPad(int pad, const std::string& name);
  void DisconnectPad(int pad);
  void PressPad(int pad, PadButton b);
  void ReleasePad(int pad, PadButton b);
  void SetPadAxis(int pad, PadAxis axis, float value);
  void RequestQuit() { next_.quitRequested = true; }
  void SendToBackground() { next_.appPaused = true; }
  void BringBack() { next_.appResumed = true; }

  int Polls() const { return polls_; }

 private:
  struct Scheduled {
    int poll;
    std::function<void(HeadlessInput&)> action;
  };
  InputSnapshot::Pad* PadAt(int pad);

  InputSnapshot next_;
  std::vector<Scheduled> scheduled_;
  std::array<float, kMaxGamepads> deadZones_{};
  int polls_ = 0;
};

}  // namespace eng
