#pragma once
#include <string>

class Player;

// The scripts of a ball match: its start, points, its end and the restart. Each acts on the
// scene's match controller and does nothing without one.

// The match starts after the settings menu: the first serve, previews back to the plain outfit,
// and the score line.
void StartWolfieBall();
// A settings row was applied: sets its setting (the hit-points row also sets both pigs' hit
// points at once), then writes the whole section, whatever the row.
void BallConfigChange(const std::string& mid, int option);

// One point to the pig's own slot, or to the slot opposite it. False once the match is over or
// without a pig; true when this point won the match.
bool BallScoreAdd(const Player* pig);
bool BallScoreAddToOther(const Player* pig);
// A score received from the other machine: set without the bump; a winning score ends the match.
void BallScoreSet(const Player* pig, int score);
// After a point: unless the match is over, a shake and the wait; the field is cleared too, or,
// once the match is over, only when `clearWhenOver`.
void BallAfterPoint(bool clearWhenOver);

// The pig stands again at the middle height, alive, upright, with `hp` hit points.
void Respawn(Player& pig, double hp);
// Rockets blow up, wolves are thrown away dead, balls are removed.
void BallCleanUp();
// Once per match: the match is over and the panel shows the winner's star (-1 slot 0, 1 slot 1).
void BallGameOver(int winner);
// A finished match starts again: the field cleared, scores 0, a serve, the pigs back.
void BallRestart();
