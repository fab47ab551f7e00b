/*
 * Stands in for scene loading with fixed answers: the plain loads do nothing, and both
 * asynchronous ones return a handle that is already complete.
 */
#include "kit/scenes/NullSceneLoader.h"

namespace Oskavel::LoadingScreen::Api {

namespace {

// Each call makes its own handle, so a caller that changes one can't affect another. Both fields
// are set, since a waiter may watch either progress or isDone.
std::shared_ptr<platform::AsyncOperation> Finished() {
  auto operation = std::make_shared<platform::AsyncOperation>();
  operation->progress = 1;
  operation->isDone = true;
  return operation;
}

}  // namespace

std::string NullSceneLoader::LoadedLevelName() const { return "NullSceneLoader"; }
int NullSceneLoader::LoadedLevelIndex() const { return 0; }
int NullSceneLoader::LevelCount() const { return 0; }
void NullSceneLoader::LoadScene(const std::string&, LoadMode) {}
void NullSceneLoader::LoadScene(int, LoadMode) {}

std::shared_ptr<platform::AsyncOperation> NullSceneLoader::LoadSceneAsync(const std::string&, LoadMode) {
  return Finished();
}

std::shared_ptr<platform::AsyncOperation> NullSceneLoader::LoadSceneAsync(int, LoadMode) { return Finished(); }

}  // namespace Oskavel::LoadingScreen::Api
