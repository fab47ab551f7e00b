#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Dresses the friends of the pillow fight: slot k shows the k-th character that is not
// the one the player chose. Each slot holds the layers "Body", "Eyes", "EyesClosed",
// "Laugh" and "Hair"; the sprite arrays hold one picture per character.
class FightCast : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<FightCast>& t);
  void Awake() override;

  // The characters the slots show, in slot order.
  static std::vector<int> Friends(int chosen, int characters, int slotCount);

  std::vector<platform::SceneObject> slots;
  std::vector<platform::Sprite> bodySprs, eyesSprs, eyesClosedSprs, laughSprs, hairSprs;
};

}  // namespace game
