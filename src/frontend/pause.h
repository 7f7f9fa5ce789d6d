#pragma once

// Toggles the pause of a fight: pausing stops and hides everything but the controllers, the
// camera, the HUD, the statistics objects and the menus.
void PauseGame();
