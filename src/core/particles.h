#pragma once

// The shared particle systems and types (handles in the globals, -1 until made).
void ParticlesInit();
void ParticlesClear();
void ParticlesCleanup();
