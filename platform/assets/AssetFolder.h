#pragma once
#include <filesystem>

namespace platform {

// Where a built program finds the game's assets: the folder `assets` beside the folder
// of its executable (<build>/app/sleepover reads <build>/assets), so that a game moves
// together with its assets and the build folder is named nowhere in the code.
class AssetFolder {
 public:
  static std::filesystem::path BesideExecutable();
};

}  // namespace platform
