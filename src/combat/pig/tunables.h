#pragma once

// The pig's fixed numbers that are no field of its own. Speeds are px per frame (upward
// positive for the pig), times are frames, angles degrees.
namespace pig {
inline constexpr int kInputFromStep = 31;       // the controls read from the pig's 31st frame
inline constexpr double kSecondJumpShare = 0.6;  // of jumpSpeed
inline constexpr double kJumpSoundAbove = 6;     // launches faster than this play the jump sound
inline constexpr double kSlamSpeed = -14;
inline constexpr double kEarlyJumpHeight = 24;   // px above the standing line
inline constexpr double kEarlyJumpFall = -8;     // falling faster than this
inline constexpr double kAbovePush = -10;        // above the view the pig is pushed down
inline constexpr double kHardLanding = -5;       // landings faster than this thud
inline constexpr double kDeadRestDepth = 32;     // px below the standing line
inline constexpr double kDeadTiltEase = 4;
inline constexpr double kAirPoseSpeed = 0.15;    // poses per frame
inline constexpr double kDroppedItemSpeed = 3;
inline constexpr double kHopSpeed = 6;           // the uppercut's hop
inline constexpr double kDeathPop = 8;
inline constexpr double kRevivalHop = 0.2;       // of jumpSpeed

// Stance reset delays.
inline constexpr int kResetAfterStrike = 15, kResetAfterFirstAirKick = 10, kResetAfterLanding = 5;

// Strikes.
inline constexpr int kSoundGap = 6;          // frames between strike sounds, more than
inline constexpr int kDoubleDuckWindow = 20;  // frames after a slam landing strike
inline constexpr double kFlipRadius = 90;     // px, the circle of the flip strikes
inline constexpr double kFlipAngleFacingRight = -30, kFlipAngleFacingLeft = -150;

// Hit points.
inline constexpr double kHp = 10, kHpOneHit = 1, kRevivalHp = 5;
inline constexpr int kSafeAfterHit = 25, kSafeAfterRevival = 120;
inline constexpr int kFlashFrames = 8;          // drawn frames per flash phase
inline constexpr double kHitSeconds = 2, kDeathSeconds = 300;  // added to a counting-up run timer
inline constexpr int kWavesResumeAfterRevival = 180;

// Drawing.
inline constexpr double kIdleSpeed = 0.06, kDeadSpeed = 0.05;
inline constexpr int kTauntHold = 30;  // frames a side was held before its release taunts
}  // namespace pig
