#pragma once
#include <filesystem>

namespace platform {

// The user's folders, after the XDG base directory conventions.
class UserFolders {
 public:
  // $SLEEPOVER_DATA_DIR, else $XDG_DATA_HOME/sleepover, else ~/.local/share/sleepover.
  static std::filesystem::path DataDir();
  // $SLEEPOVER_PICTURES_DIR, else the XDG pictures folder (user-dirs.dirs), else ~/Pictures.
  static std::filesystem::path PicturesDir();
};

}  // namespace platform
