/*
 * Start launches a coroutine that waits, finds the SwitchScene and asks it for the level.
 */
#include "kit/scenes/AutomaticSceneSwitch.h"

#include "platform/reflect/TypeBuilder.h"

namespace Oskavel::HouseAds::Api {

void AutomaticSceneSwitch::Reflect(platform::TypeBuilder<AutomaticSceneSwitch>& t) {
  t.Field("_waitTime", &AutomaticSceneSwitch::_waitTime)
      .Field("_levelToLoad", &AutomaticSceneSwitch::_levelToLoad)
      .Field("_switchScene", &AutomaticSceneSwitch::_switchScene)
      .Op("GetSwitchScene", &AutomaticSceneSwitch::GetSwitchScene);
}

void AutomaticSceneSwitch::Start() { StartCoroutine(SwitchAfterWait()); }

// A reference that is already set wins over the one on this object.
void AutomaticSceneSwitch::GetSwitchScene() {
  if (!_switchScene) _switchScene = GetComponent<SwitchScene>();
}

platform::Sequence AutomaticSceneSwitch::SwitchAfterWait() {
  co_await platform::WaitSeconds{_waitTime};
  // Looked up after the wait, so a SwitchScene added to the object in the meantime is still found.
  GetSwitchScene();
  if (SwitchScene* switcher = _switchScene.Get()) switcher->LoadLevel(_levelToLoad);
}

}  // namespace Oskavel::HouseAds::Api
