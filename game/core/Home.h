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

// The title screen: sets the run back to Story mode and starts the eyes blinking.
class Home : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<Home>& t);
  void Start() override;

  // Plays "EyeBlink" on every entry, each from its own random point, so that the
  // characters do not blink together. Menu shares it.
  static void StartBlinking(const std::vector<platform::Ref<platform::Animator>>& eyes);

  std::vector<platform::Ref<platform::Animator>> Eye;
};

}  // namespace game
