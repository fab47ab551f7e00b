#pragma once
#include <memory>
#include <string>

#include "platform/scene/AsyncOperation.h"
#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/SceneInfo.h"

namespace platform {

// Scene loading for game code. Loads take effect at the end of the frame.
class SceneManager {
 public:
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // A load of `name` is about to be asked for: read it ahead (see SceneDirector::Prepare).
  static void PrepareScene(const std::string& name);
  static SceneInfo GetActiveScene();
  static int SceneCount();
  static int SceneCountInBuildSettings();
};

}  // namespace platform
