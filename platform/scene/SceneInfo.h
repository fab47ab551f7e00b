#pragma once
#include <string>

namespace platform {

// What game code sees of a loaded scene.
struct SceneInfo {
  std::string name;
  int buildIndex = -1;
  int handle = 0;
  bool IsValid() const { return handle != 0; }
};

}  // namespace platform
