#pragma once
#include <filesystem>
#include <string>

namespace platform {

// A picture known to the asset database. Art is rendered at 2 pixels per layout unit
// and given 200 pixels per unit, so that sizing an image by its world extent times 100
// (as the levels do) shows it at the size it was drawn on the layout.
struct SpriteAsset {
  std::string name;
  int width = 0;
  int height = 0;
  float pixelsPerUnit = 200.0f;
  std::filesystem::path file;  // empty for sprites that exist only in memory (tests)
};

}  // namespace platform
