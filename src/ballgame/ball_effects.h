#pragma once
// The small effects every ball contact shares.
#include "core/audio/sound.h"
#include "core/effects/blood_decals.h"
#include "core/globals.h"
#include "engine/game_api.h"

// A whole number 0..n inclusive.
inline double BallRandom(int n) { return static_cast<double>(eng::IRandom(n)); }
// A splat on the floor at x, a little scattered in depth.
inline void BallGroundDecal(double x) { AddBloodDecal(x, global.ground - 16 + BallRandom(16)); }
// The next punch sound.
inline void BallPunch(double gain) { PlaySoundAtGain(ChoosePunchSound(), gain); }
