#pragma once
#include <optional>
#include <string>

// The outfits screen's file dialog: the player picks any file of a folder that holds an outfit's
// strips; every pig is dressed in copies of them (in "tmp\"), and player 1's outfit becomes "temp".
void SkinShowDialog();
// Copies folder + file (a folder outside the save folder) to "tmp\" + file; the copy's full path,
// or nullopt when the copy fails.
std::optional<std::string> SkinFileCopy(const std::string& folder, const std::string& file);
