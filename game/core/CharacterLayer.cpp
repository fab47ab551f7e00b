/*
 * Copies the sprite numbered CommonManager::curCharacter to the image on the same object, once in
 * Start, so a later change of character is not followed.
 */
#include "game/core/CharacterLayer.h"

#include "game/core/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/Image.h"

void CharacterLayer::Reflect(platform::TypeBuilder<CharacterLayer>& t) { t.Field("sprites", &CharacterLayer::sprites); }

void CharacterLayer::Start() {
  const int c = CommonManager::curCharacter;
  auto* img = GetComponent<platform::Image>();
  if (!img) {
    platform::Log::Write("CharacterLayer: '" + Object().Path() + "' has no image");
    return;
  }
  // The range test must come before the entry is read. An empty sprite counts as missing too, and
  // the image then keeps its picture.
  if (c < 0 || c >= static_cast<int>(sprites.size()) || !sprites[static_cast<std::size_t>(c)]) {
    platform::Log::Write("CharacterLayer: '" + Object().Path() + "' has no picture for character " + std::to_string(c));
    return;
  }
  img->sprite = sprites[static_cast<std::size_t>(c)];
}
