/*
 * Turns operations that take only a level name into requests to the kit's loading-screen handler.
 * Each load operation calls Check first, so none depends on an earlier setup call.
 */
#include "kit/scenes/SwitchScene.h"

#include "kit/common/OskavelManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace Oskavel::HouseAds::Api {

void SwitchScene::Reflect(platform::TypeBuilder<SwitchScene>& t) {
  t.Op("Check", &SwitchScene::Check)
      .Op("LoadLevel", &SwitchScene::LoadLevel)
      .Op("LoadLevelWithLoadingScreen", &SwitchScene::LoadLevelWithLoadingScreen)
      .Op("LoadLevelWithLoadingScreenAndAd", &SwitchScene::LoadLevelWithLoadingScreenAndAd);
}

// Fetches only while the pointer is empty. After that the component shares ownership of that
// handler and keeps using it, even if the manager later returns another.
void SwitchScene::Check() {
  if (!_loadingScreenHandler) _loadingScreenHandler = OskavelManager::LoadingScreenHandler();
}

void SwitchScene::LoadLevel(std::string levelName) {
  Check();
  _loadingScreenHandler->LoadSceneWithoutLoadingScreen(levelName);
}

void SwitchScene::LoadLevelWithLoadingScreen(std::string levelName) {
  Check();
  _loadingScreenHandler->LoadSceneAndShowLoadingScreen(levelName, false);
}

void SwitchScene::LoadLevelWithLoadingScreenAndAd(std::string levelName) {
  Check();
  _loadingScreenHandler->LoadSceneAndShowLoadingScreen(levelName, true);
}

}  // namespace Oskavel::HouseAds::Api
