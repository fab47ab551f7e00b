/*
 * Hands each static call on to the scene director of the current engine and keeps no state of its
 * own. The engine is looked up on every call, so a call acts on whichever engine is current at
 * that moment.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneDirector.h"

namespace platform {

// The director's false for a scene it refuses is dropped here; the caller can learn of it only
// from the log.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  Engine::Current().Scenes().Load(name, mode);
}
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Engine::Current().Scenes().Load(buildIndex, mode); }
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  return Engine::Current().Scenes().LoadAsync(name, mode);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  return Engine::Current().Scenes().LoadAsync(buildIndex, mode);
}
void SceneManager::PrepareScene(const std::string& name) { Engine::Current().Scenes().Prepare(name); }
SceneInfo SceneManager::GetActiveScene() { return Engine::Current().Scenes().Active(); }
int SceneManager::SceneCount() { return Engine::Current().Scenes().LoadedCount(); }
int SceneManager::SceneCountInBuildSettings() {
  return static_cast<int>(Engine::Current().Scenes().BuildList().size());
}

}  // namespace platform
