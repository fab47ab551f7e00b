#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

// One layer of the chosen character (eyes, hair ...): on its first frame the image beside
// it shows the entry of `sprites` for the character picked in the menu.
class CharacterLayer : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<CharacterLayer>& t);
  void Start() override;

  std::vector<platform::Sprite> sprites;
};
