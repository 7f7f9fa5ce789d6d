#pragma once

// Merges the fight into the lifetime totals, stats.ini and, on the Steam edition, Steam; at the
// end of a fight the pig died in, also the kill achievements and the kill best. A scene merges
// only what it has not merged before, so a second call after a revive adds the difference.
// True when the totals were merged and saved; a failed save is logged, reported as false and
// written again at the next merge.
bool SaveSteamStats(bool died);
