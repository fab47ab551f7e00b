#pragma once
#include <vector>

#include "platform/media/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// The character choice: the picked character grows a little, the others step back,
// and the button that leads on appears.
class Menu : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<Menu>& t);
  void Start() override;

  void Loadcharacter(int n);

  std::vector<platform::SceneObject> chars;
  platform::SceneObject nextBtn;
  std::vector<platform::Ref<platform::Animator>> Eye;
};

}  // namespace game
