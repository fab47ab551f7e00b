#pragma once
#include <string>

namespace platform {

// Progress of an asynchronous scene load: progress 0..1 and done. A load that fails
// is done with an error and progress 0.
struct AsyncOperation {
  float progress = 0;
  bool isDone = false;
  std::string error;
  // When false, the loaded scene waits (progress 0.9) until this is set true.
  bool allowSceneActivation = true;
};

}  // namespace platform
