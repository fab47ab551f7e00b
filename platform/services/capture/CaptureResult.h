#pragma once
#include <filesystem>
#include <string>

namespace platform {

// What became of one screen capture.
struct CaptureResult {
  bool ok = false;
  std::filesystem::path file;  // the picture written, when ok
  std::string error;           // why not, otherwise
  int width = 0, height = 0;
};

}  // namespace platform
