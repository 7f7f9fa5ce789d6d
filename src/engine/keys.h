#pragma once

namespace eng {

// The game's key codes (the virtual-key numbers it was written against).
namespace key {
inline constexpr int None = 0;
inline constexpr int Any = 1;
inline constexpr int Backspace = 8;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Digit0 = 48;  // '0'..'9' are 48..57
inline constexpr int A = 65;       // 'A'..'Z' are 65..90
inline constexpr int Numpad0 = 96;  // numpad 0..9 are 96..105
inline constexpr int F1 = 112;      // F1..F12 are 112..123
inline constexpr int Count = 256;
constexpr int Letter(char c) { return A + (c - 'A'); }
constexpr int Digit(int d) { return Digit0 + d; }
constexpr int Numpad(int d) { return Numpad0 + d; }
constexpr int F(int n) { return F1 + n - 1; }
}  // namespace key

enum class MouseButton { Left, Right, Middle, Count };

// Gamepad buttons: face 1-4 are bottom, right, left, top.
enum class PadButton {
  Face1, Face2, Face3, Face4,
  ShoulderL, ShoulderR, TriggerL, TriggerR,
  Select, Start,
  PadUp, PadDown, PadLeft, PadRight,
  Count
};

enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };

inline constexpr int kMaxGamepads = 4;
inline constexpr int kMaxTouches = 2;

}  // namespace eng
