#pragma once
#include <memory>
#include <string>

#include "kit/scenes/ILoadingScreenHandler.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::HouseAds::Api {

// Scene changes through the kit's loading-screen handler, for buttons and other
// components: plain, behind the loading screen, or behind it with an interstitial.
// What each does depends on the loading screen registered with the handler.
class SwitchScene : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SwitchScene>& t);

  // Takes the handler on first need; the first read of the kit starts it.
  void Check();
  void LoadLevel(std::string levelName);
  void LoadLevelWithLoadingScreen(std::string levelName);
  void LoadLevelWithLoadingScreenAndAd(std::string levelName);

 private:
  std::shared_ptr<LoadingScreen::Api::ILoadingScreenHandler> _loadingScreenHandler;
};

}  // namespace Oskavel::HouseAds::Api
