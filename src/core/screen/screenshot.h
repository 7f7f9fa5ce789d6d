#pragma once

// Saves the screen as "kelbrant_N.png" in the save folder and hands it to Steam with the
// window's size. N is the global shot counter, moved past names already taken so an older
// screenshot is never replaced, and counted on after a saved shot.
void TakeSteamScreenshot();
