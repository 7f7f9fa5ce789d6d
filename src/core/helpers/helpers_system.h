#pragma once

namespace eng {
class Clock;
}

// A hit-stop: holds the whole game loop for frames x 16 ms of real time on the given clock.
void GameFreeze(eng::Clock& clock, int frames);

// Portal bookmarks and game sharing have no counterpart in this game; callers keep calling them.
inline void MpBookmarks() {}
inline void ShareGame() {}
