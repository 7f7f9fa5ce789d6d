/*
 * Fills both manifests from one folder, whose default is a path compiled into the program.
 */
#include "engine/assets.h"

namespace eng {

void Assets::Load(const std::string& assetFolder) {
  folder = assetFolder;
  sprites.LoadManifest(assetFolder + "/sprites.txt");
  sounds.LoadManifestFile(assetFolder);
}

std::string DefaultAssetFolder() { return KELBRANT_ASSET_DIR; }

}  // namespace eng
