#pragma once

class RigBody;
struct RigSheets;

// The sheets of the pieces from the world's pictures (none where a picture is missing).
RigSheets LookUpRigSheets();

// Draws the whole body back to front: back leg, back hand and its weapon, tail, torso back,
// head (behind), torso front, trousers, shirt, head (in front), hair and hat, front leg, front
// weapon, front hand. All but the weapons take the core's colour. Works out `hangle` first.
void RigDrawBody(RigBody& body);
// The head, and an item stuck in the body beside it.
void RigDrawHead(const RigBody& body);
// Hair, then the hat (trailing the head by a frame when it wiggles).
void RigDrawHat(const RigBody& body);
