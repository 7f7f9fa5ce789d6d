#pragma once
#include <optional>

// The online match's say in the ball game, for the match's own scripts.

// Whether this peer is the server, or none when no online match runs (local play, where this
// machine decides everything).
std::optional<bool> BallClientIsServer();
// What the server tells its partner: a side button lit, a point scored (both scores), a restart.
void MpEventButtonClicked(int buttonId);
void MpEventPointScored();
void MpVolleyballRestart();
