#pragma once
#include <filesystem>
#include <string>

namespace platform {

// A picture known to the asset database. Art is rendered at 2 pixels per layout unit,
// and 72 layout units make a world unit, hence 144 pixels per unit by default.
struct SpriteAsset {
  std::string name;
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 144.0f;
  std::filesystem::path file;  // empty for sprites that exist only in memory (tests)
};

}  // namespace platform
