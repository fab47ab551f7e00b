/*
 * Plays a click through the SettingsManager on the same object and changes the scene, either to a
 * named one after a short wait or to the current one again at once.
 */
#include "game/core/SwitchSceneCS.h"

#include "game/core/SettingsManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneManager.h"

namespace game {

void SwitchSceneCS::Reflect(platform::TypeBuilder<SwitchSceneCS>& t) {
  t.Field("levelName", &SwitchSceneCS::levelName)
      .Op("LoadLevel", &SwitchSceneCS::LoadLevel)
      .Op("LoadCurrentScene", &SwitchSceneCS::LoadCurrentScene)
      .Op("LoadScene", &SwitchSceneCS::LoadScene);
}

void SwitchSceneCS::Start() {
  settingMngr = GetComponent<SettingsManager>();
  // A missing manager is only logged: scenes still change, without the click.
  if (!settingMngr) platform::Log::Write("SwitchSceneCS on '" + Object().Path() + "' has no SettingsManager beside it");
}

void SwitchSceneCS::LoadLevel(std::string str) {
  if (settingMngr) settingMngr->BtnClickSnd();
  // Kept in a field because the delayed LoadScene takes no argument and reads the name when it
  // fires.
  levelName = std::move(str);
  // The load follows the click sound; its pictures come in meanwhile.
  platform::SceneManager::PrepareScene(levelName);
  Invoke("LoadScene", 0.3f);
}

void SwitchSceneCS::LoadCurrentScene() {
  if (settingMngr) settingMngr->BtnClickSnd();
  platform::SceneManager::LoadScene(platform::SceneManager::GetActiveScene().name);
}

void SwitchSceneCS::LoadScene() { platform::SceneManager::LoadScene(levelName); }

}  // namespace game
