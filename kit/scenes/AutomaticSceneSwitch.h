#pragma once
#include <string>

#include "kit/scenes/SwitchScene.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/time/Sequence.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::HouseAds::Api {

// Moves its scene on by itself: `_waitTime` seconds of game time after the scene
// starts it loads `_levelToLoad` through the SwitchScene it is given or the one on
// its own object, once. Without a SwitchScene it stays.
class AutomaticSceneSwitch : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<AutomaticSceneSwitch>& t);

  void Start() override;
  void GetSwitchScene();

  float _waitTime = 1;
  std::string _levelToLoad = "Home";
  platform::Ref<SwitchScene> _switchScene;

 private:
  platform::Sequence SwitchAfterWait();
};

}  // namespace Oskavel::HouseAds::Api
