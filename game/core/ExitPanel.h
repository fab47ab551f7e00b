#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The quit dialog behind the back key. It lives for the whole run (tagged
// "GameController"); a copy that a later scene brings removes itself.
class ExitPanel : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<ExitPanel>& t);
  void Awake() override;
  void Update() override;

  void ClosePanel();
  void ExitApplication();

  platform::SceneObject Panel;
  platform::SceneObject BlockPanel;
  bool isPanelIn = false;
  // While set, the back key belongs to the scene (a picture shown large closes first).
  static inline bool backKeyTaken = false;

 private:
  void OpenPanel();
};

}  // namespace game
