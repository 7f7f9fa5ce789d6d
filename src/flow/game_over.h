#pragma once
// Holds only what the pig needs so far: the fight's end banks the kills and opens the screen.

// The fight is over: the state "over", the kills banked and the game-over screen.
void GameOver();
