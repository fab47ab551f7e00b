#pragma once
#include <memory>
#include <string>

#include "kit/scenes/ISceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

// The kit's scene loading over the engine's scene manager, in whichever engine is
// current at the call. Loads take effect at the end of the engine's frame.
class SceneLoader : public ISceneLoader {
 public:
  // Of the active scene: its name, and its build index (-1 when it has none).
  std::string LoadedLevelName() const override;
  int LoadedLevelIndex() const override;
  int LevelCount() const override;
  // A mode outside LoadMode throws std::invalid_argument rather than guess which
  // scenes to unload.
  void LoadScene(const std::string& name, LoadMode loadMode) override;
  void LoadScene(int index, LoadMode loadMode) override;
  std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(const std::string& name, LoadMode loadMode) override;
  std::shared_ptr<platform::AsyncOperation> LoadSceneAsync(int index, LoadMode loadMode) override;
};

}  // namespace Oskavel::LoadingScreen::Api
