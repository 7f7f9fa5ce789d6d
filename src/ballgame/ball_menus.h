#pragma once

// The settings shown before a match: every shown setting is applied (a stored value that no
// option matches becomes the option shown) and saved.
void BallModeMenuOpen();
