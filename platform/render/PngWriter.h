#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Writes 8-bit RGBA rows as a PNG file. The compression level trades size for time:
// test screenshots want the quickest (1); the default suits files kept for long.
class PngWriter {
 public:
  static constexpr int kFastest = 1;
  static constexpr int kDefault = 6;
  // `rgba` holds `height` rows of `stride` bytes, top row first. False, with the reason
  // in `error`, when the picture is empty or the file cannot be written.
  static bool Write(const std::string& path, const std::uint8_t* rgba, int width, int height, int stride, int level,
                    std::string* error);
  // The same in two steps: the whole file's bytes, then those bytes into a file opened
  // for writing (closed by the call, also on failure).
  static bool Encode(const std::uint8_t* rgba, int width, int height, int stride, int level,
                     std::vector<std::uint8_t>& file, std::string* error);
  static bool Save(std::FILE* opened, const std::string& path, const std::vector<std::uint8_t>& file,
                   std::string* error);
};

}  // namespace platform
