#pragma once
#include "core/ids.h"

// The pig's poses: frames of its 35-frame main sheet. A bare strike's code is the pose it
// shows, so the strike codes of the pig's own blows are these numbers too.
namespace pose {
inline constexpr int kStand = 1, kCombo2 = 2, kJab = 3, kCombo3 = 4, kTurnedThird = 5;
inline constexpr int kRise = 6, kFall = 8;  // each air animation cycles over two frames
inline constexpr int kUppercut = 10, kThrow = 11, kDuck = 12, kAirKick = 13, kDuckStrike = 14, kDuckStrike2 = 15;
inline constexpr int kUpStrike = 16, kHold = 17, kSlamDive = 18, kSlamLanding = 19;
inline constexpr int kCarryHugger = 22, kThrowTurned = 23, kSwingForward = 24, kSwingUp = 25, kSwingDown = 26;
inline constexpr int kTurnedFirst = 27, kDoubleAirKick = 28, kDoubleDuckStrike = 29, kTurnedFourth = 33, kFlip = 34;
inline constexpr int kSheetFrames = 35;
}  // namespace pose

// The pig's air kicks: the plain, the double and the flip strike.
bool StrikeIsAirKick(int code);
