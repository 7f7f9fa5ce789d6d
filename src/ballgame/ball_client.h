#pragma once
#include <optional>

// The online match's say in who simulates the balls: whether this peer is the server, or none
// when no online match runs (local play, where this machine decides everything).
inline std::optional<bool> BallClientIsServer() { return std::nullopt; }
