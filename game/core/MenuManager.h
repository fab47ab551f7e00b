#pragma once
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The mode menu: Story or Level, the level list, and its two locks. Level mode stays
// locked (stored "isLocked" 1) until the dream level has been finished once (2);
// the pillow-fight lock opens once the pillow has been decorated in this run.
class MenuManager : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<MenuManager>& t);
  void Start() override;

  // obj is the panel the pressed mode button stands for, known by its name.
  void ShowPanel(platform::SceneObject obj);

  platform::SceneObject lock1;
  platform::SceneObject lock2;
  platform::SceneObject panel1;
  platform::SceneObject panel2;
  platform::SceneObject levelPlyBtn;
  bool isLevelPlayLocked = false;

 private:
  void SetLevelButton(bool usable);
};

}  // namespace game
