#pragma once
#include <filesystem>

namespace platform {

// One saved picture as the album shows it: the file, its small copy and their sizes.
struct ShelfPicture {
  std::filesystem::path picture;
  std::filesystem::path thumbnail;
  int width = 0, height = 0;            // the picture, in pixels
  int thumbWidth = 0, thumbHeight = 0;  // the small copy
};

}  // namespace platform
