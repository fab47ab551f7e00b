/*
 * Applies the sprite numbered CommonManager::curCharacter in Awake and again whenever Apply is
 * called, which lets the object follow a later change of character.
 */
#include "game/core/CharacterPicture.h"

#include "game/core/CommonManager.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/ui/Image.h"

namespace game {

void CharacterPicture::Reflect(platform::TypeBuilder<CharacterPicture>& t) {
  t.Field("sprites", &CharacterPicture::sprites).Op("Apply", &CharacterPicture::Apply);
}

void CharacterPicture::Awake() { Apply(); }

void CharacterPicture::Apply() {
  const int n = CommonManager::curCharacter;
  if (n < 0 || n >= static_cast<int>(sprites.size())) return;
  const platform::Sprite& s = sprites[static_cast<std::size_t>(n)];
  if (auto* img = Object().GetComponent<platform::Image>()) img->sprite = s;
  if (auto* card = Object().GetComponent<platform::ScratchCard>()) {
    // A cover that already matches is not set again, so repeating Apply for the same character
    // leaves the card alone.
    if (!(card->Cover() == s)) card->SetCover(s);
  }
}

}  // namespace game
