#pragma once
#include <filesystem>
#include <string>

#include "platform/core/LocalClock.h"

namespace platform {

// Where captures go and what they are called: <pictures>/Sleepover/
// Sleepover_<yyyy-mm-dd>_<hh-mm-ss>.png, then _2, _3 ... when that name is taken. The
// name comes from the clock alone; a file that exists is never opened.
class CaptureFile {
 public:
  static constexpr const char* kGameName = "Sleepover";
  static constexpr int kMaxSuffix = 999;

  // The game's folder inside the given pictures folder (empty: the user's own).
  static std::filesystem::path Folder(const std::filesystem::path& picturesDir);
  static std::string BaseName(const LocalDateTime& time);
  // Makes the folder if needed and creates a new, empty file in it. Returns an open
  // descriptor for writing and the file's path, or -1 with the reason.
  static int Create(const std::filesystem::path& folder, const std::string& baseName, std::filesystem::path& created,
                    std::string& error);
};

}  // namespace platform
