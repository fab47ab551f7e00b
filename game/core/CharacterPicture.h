#pragma once
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// Dresses its object in the chosen friend's picture: entry `curCharacter` of
// `sprites` goes to the object's image and, if it has one, to its scratch card's cover.
// A friend without a picture keeps what the scene gave.
class CharacterPicture : public platform::Component {
 public:
  static void Reflect(platform::TypeBuilder<CharacterPicture>& t);
  void Awake() override;

  void Apply();

  std::vector<platform::Sprite> sprites;
};

}  // namespace game
