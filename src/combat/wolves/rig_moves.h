#pragma once

class BodyCore;

// A rig wolf's routines: each does one frame of the current act and switches the act when
// its condition is met. An act a routine has no step for does nothing.
// The default walker and striker; it goes for its own target pig.
void GrannyWolfMove(BodyCore& body);
// The wrecking wolf: takes its sledgehammer when it first thinks.
void VimsyMove(BodyCore& body);
// The skater: off its board it fights with its cap.
void SkaterMove(BodyCore& body);
// Readies and charges with its running chainsaw twice, then fights with it as a club.
void ChainsawWolfMove(BodyCore& body);
// Kicks its ball from afar, runs off for another, and after two kicks fights with a baton.
void FootballerMove(BodyCore& body);
// The routine the body's set-up chose.
void RunRoutine(BodyCore& body);
