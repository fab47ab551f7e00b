/*
 * Passes scene queries and loads to the engine's static SceneManager and keeps no state of its
 * own. The four load methods translate the kit's LoadMode through EngineMode first, so an invalid
 * mode throws before the manager is called and leaves the scenes as they were.
 */
#include "kit/scenes/SceneLoader.h"

#include <stdexcept>
#include <string>

#include "platform/scene/LoadSceneMode.h"
#include "platform/scene/SceneManager.h"

namespace Oskavel::LoadingScreen::Api {

namespace {

platform::LoadSceneMode EngineMode(LoadMode mode) {
  switch (mode) {
    case LoadMode::Single:
      return platform::LoadSceneMode::Single;
    case LoadMode::Additive:
      return platform::LoadSceneMode::Additive;
  }
  // Reached only by a value that matches neither case, such as an integer cast to LoadMode: 7
  // would give "LoadMode 7 is not a load mode". With no default case, a compiler can still warn
  // when a new enumerator is left out of the switch.
  throw std::invalid_argument("LoadMode " + std::to_string(static_cast<int>(mode)) + " is not a load mode");
}

}  // namespace

std::string SceneLoader::LoadedLevelName() const { return platform::SceneManager::GetActiveScene().name; }

int SceneLoader::LoadedLevelIndex() const { return platform::SceneManager::GetActiveScene().buildIndex; }

int SceneLoader::LevelCount() const { return platform::SceneManager::SceneCount(); }

void SceneLoader::LoadScene(const std::string& name, LoadMode loadMode) {
  platform::SceneManager::LoadScene(name, EngineMode(loadMode));
}

void SceneLoader::LoadScene(int index, LoadMode loadMode) {
  platform::SceneManager::LoadScene(index, EngineMode(loadMode));
}

std::shared_ptr<platform::AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name, LoadMode loadMode) {
  return platform::SceneManager::LoadSceneAsync(name, EngineMode(loadMode));
}

std::shared_ptr<platform::AsyncOperation> SceneLoader::LoadSceneAsync(int index, LoadMode loadMode) {
  return platform::SceneManager::LoadSceneAsync(index, EngineMode(loadMode));
}

}  // namespace Oskavel::LoadingScreen::Api
