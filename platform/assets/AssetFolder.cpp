#include "platform/assets/AssetFolder.h"

#include <SDL.h>

namespace platform {

std::filesystem::path AssetFolder::BesideExecutable() {
  char* base = SDL_GetBasePath();
  // Without a known executable (rare: no /proc), the working folder stands in for its folder.
  std::filesystem::path exe = base ? std::filesystem::path(base) : std::filesystem::current_path();
  SDL_free(base);
  // With or without a trailing separator, the same folder.
  const std::filesystem::path folder = (exe / "").parent_path();
  return folder.parent_path() / "assets";
}

}  // namespace platform
