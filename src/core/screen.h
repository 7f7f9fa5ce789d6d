#pragma once

// Sizes the view from the wanted window shape and the zooms, then has the controller centre
// the window on the next frame.
void ScaleScreen();

// Shows or hides the game's cursor picture; the system cursor stays hidden.
void MouseCursorUpdate(bool show);
