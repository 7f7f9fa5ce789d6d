#pragma once

class Player;

// Reads this frame's actions and acts on them: side presses strike, up jumps (a second jump
// flips), down ducks on the ground and slams in the air.
void PlayerProcessInputs(Player& pig);
// Launches the pig at `speed` px per frame upward.
void PlayerJump(Player& pig, double speed);

// The one-action queue: a repeated swing waits its turn here; queuing replaces what waits.
void PlayerQueueAction(Player& pig, void (*action)(Player&), int delay, bool cancelable, double argument);
void PlayerClearActionQueue(Player& pig);
// Counts the queue down at the start of the frame and runs the action when it is due.
void PlayerCountDownQueue(Player& pig);

// Back to the resting pose some frames after a move.
void PlayerResetStance(Player& pig);
