#pragma once

// Banks the kills that no game over has banked yet (`killsSession`) into the lifetime count
// and saves the settings, when the pig lives and the fight is still running, paused or not.
// Every way out of a fight ends here: the scene end calls it, and a menu that leaves or
// restarts a fight may call it first. A second call banks nothing more.
void BankUnbankedKills();
