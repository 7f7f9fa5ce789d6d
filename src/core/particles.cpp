#include "core/particles.h"

#include "core/globals.h"

// No particle module is linked yet, so no system is made and the handles stay -1.
void ParticlesInit() {}

void ParticlesClear() {}

void ParticlesCleanup() {
  global.ps = global.psFront = global.psBack = global.psGround = -1;
}
