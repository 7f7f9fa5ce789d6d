#pragma once

// The four shared particle systems and fourteen shared types, made once for the whole run;
// their numbers live in the globals (-1 until made).
void ParticlesInit();
// Removes the living particles of the main, player-front and back systems; the super-front
// system (feathers) keeps its own.
void ParticlesClear();
// Destroys the main, player-front and back systems; a second call does nothing.
void ParticlesCleanup();
