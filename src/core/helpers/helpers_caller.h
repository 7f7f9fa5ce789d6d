#pragma once

// Helpers that read or change a field of the calling object. They are templates so any object
// kind with the named fields can use them, without this header knowing the kinds.

// The angle as seen on a mirrored sprite: unchanged while the caller is drawn unmirrored at
// horizontal scale exactly 1, else 180 - angle.
template <class Caller>
double ImageAngle(const Caller& self, double angle) {
  return self.xscale == 1 ? angle : 180 - angle;
}

template <class Caller>
double ImageAngle(const Caller& self) {
  return ImageAngle(self, self.angle);
}

// Flips the caller's swingState and returns the new value, so swings alternate.
template <class Caller>
bool Swing(Caller& self) {
  self.swingState = !self.swingState;
  return self.swingState;
}

// A countdown in frames: true (and one frame less) while the caller's wait is above 0.
template <class Caller>
bool Waiting(Caller& self) {
  if (self.wait > 0) {
    self.wait -= 1;
    return true;
  }
  return false;
}
