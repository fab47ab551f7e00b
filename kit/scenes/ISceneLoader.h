#pragma once
#include <memory>
#include <string>

#include "kit/scenes/LoadMode.h"
#include "platform/scene/AsyncOperation.h"

namespace Oskavel::LoadingScreen::Api {

// Scene loading as the kit sees it. Names and indices go to the engine unchecked;
// nothing is reported back except through the asynchronous handle.
class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;

  virtual std::string LoadedLevelName() const = 0;
  virtual int LoadedLevelIndex() const = 0;
  // Scenes loaded right now, not scenes in the build.
  virtual int LevelCount() const = 0;
  virtual void LoadScene(const std::string& name, LoadMode loadMode) = 0;
  virtual void LoadScene(int index, LoadMode loadMode) = 0;
  virtual std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode loadMode) = 0;
  virtual std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(int index, LoadMode loadMode) = 0;
};

}  // namespace Oskavel::LoadingScreen::Api
