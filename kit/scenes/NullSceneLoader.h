#pragma once
#include <memory>
#include <string>

#include "kit/scenes/ISceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

// A scene loader that loads nothing and reports a scene of its own name.
class NullSceneLoader : public ISceneLoader {
 public:
  // "NullSceneLoader", whatever scene is active.
  std::string LoadedLevelName() const override;
  int LoadedLevelIndex() const override;
  int LevelCount() const override;
  void LoadScene(const std::string& name, LoadMode loadMode) override;
  void LoadScene(int index, LoadMode loadMode) override;
  // A new handle bound to no load. It reads as finished (done, progress 1), so
  // that whoever waits for it is not left waiting for ever.
  std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode loadMode) override;
  std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(int index, LoadMode loadMode) override;
};

}  // namespace Oskavel::LoadingScreen::Api
