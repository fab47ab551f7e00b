#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

class SettingsManager;

// Scene changes bound to buttons: the click cue, then the named scene 0.3 s later.
// It sits on an object that also carries the scene's SettingsManager.
class SwitchSceneCS : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<SwitchSceneCS>& t);
  void Start() override;

  void LoadLevel(std::string str);
  void LoadCurrentScene();
  void LoadScene();

  platform::Ref<SettingsManager> settingMngr;
  std::string levelName;
};

}  // namespace game
