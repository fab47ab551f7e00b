#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What became of one screen capture.
struct CaptureResult {
  bool ok = false;
  std::filesystem::path file;  // the picture written, when ok
  std::string error;           // why not, otherwise
  int width = 0, height = 0;
  // The picture saved, as RGBA rows, top row first (when ok): for a preview of it.
  std::shared_ptr<const std::vector<std::uint8_t>> rgba;
};

}  // namespace platform
