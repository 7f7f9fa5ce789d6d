// Holds only what the end of a fight needs so far: the results, their merge and saves, and the
// game-over screen.
#pragma once

// Ends the fight: the tip, the state "over", the fight's death and kills into the run, the best
// score, the merge into the lifetime totals, both saves, the stopped timers and the game-over
// screen. The pig counts as alive when there is none. A fight already over is left as it is.
void GameOver();
