#pragma once
#include <filesystem>
#include <string>

namespace platform {

struct ClipAsset {
  std::string name;
  double seconds = 0;  // 0 when unknown
  std::filesystem::path file;
};

}  // namespace platform
