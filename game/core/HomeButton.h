#pragma once
#include <string>

#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The grown-ups' way home from a level: `GoHome` goes to `sceneName` through the scene's
// own settings entry point (the SwitchSceneCS beside its SettingsManager), with its click
// and its delay, so a template can be dropped into any scene without references.
class HomeButton : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<HomeButton>& t);
  void GoHome();

  std::string sceneName = "Modes";
};

}  // namespace game
