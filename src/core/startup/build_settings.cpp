/*
 * Gathers the KELBRANT_* definitions into one BuildSettings value; a definition the build leaves
 * out falls back to the "plom" edition or to a switch that is off.
 */
#include "core/startup/build_settings.h"

#ifndef KELBRANT_RELEASE
#define KELBRANT_RELEASE "plom"
#endif
#ifndef KELBRANT_DEV
#define KELBRANT_DEV 0
#endif
#ifndef KELBRANT_RECORD
#define KELBRANT_RECORD 0
#endif
#ifndef KELBRANT_DEBUG
#define KELBRANT_DEBUG 0
#endif
#ifndef KELBRANT_BETA
#define KELBRANT_BETA 0
#endif
#ifndef KELBRANT_MPDEV
#define KELBRANT_MPDEV 0
#endif
#ifndef KELBRANT_MULTIPLAYER
#define KELBRANT_MULTIPLAYER 0
#endif

BuildSettings CompiledBuildSettings() {
  BuildSettings b;
  b.release = KELBRANT_RELEASE;
  // The switches are numbers turned into bools, so 0 is off and any other number is on.
  b.dev = KELBRANT_DEV;
  b.record = KELBRANT_RECORD;
  b.debug = KELBRANT_DEBUG;
  b.beta = KELBRANT_BETA;
  b.mpDev = KELBRANT_MPDEV;
  b.multiplayer = KELBRANT_MULTIPLAYER;
  return b;
}
