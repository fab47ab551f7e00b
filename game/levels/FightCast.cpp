/*
 * Fills the friend slots with sprites once, on Awake. The number of body sprites sets how many
 * characters there are, Friends turns that and the player's choice into character numbers, and
 * Awake puts the matching sprite into the layer children of the slots.
 */
#include "game/levels/FightCast.h"

#include <string>

#include "game/core/CommonManager.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace game {

void FightCast::Reflect(platform::TypeBuilder<FightCast>& t) {
  t.Field("slots", &FightCast::slots)
      .Field("bodySprs", &FightCast::bodySprs)
      .Field("eyesSprs", &FightCast::eyesSprs)
      .Field("eyesClosedSprs", &FightCast::eyesClosedSprs)
      .Field("laughSprs", &FightCast::laughSprs)
      .Field("hairSprs", &FightCast::hairSprs);
}

// Walks the characters in ascending order, skips the chosen one and stops when the slots are full:
// with 5 characters, 4 slots and character 1 chosen, the result is 0, 2, 3, 4. A chosen number
// outside the range skips nobody.
std::vector<int> FightCast::Friends(int chosen, int characters, int slotCount) {
  std::vector<int> out;
  for (int c = 0; c < characters && static_cast<int>(out.size()) < slotCount; ++c)
    if (c != chosen) out.push_back(c);
  return out;
}

void FightCast::Awake() {
  const int characters = static_cast<int>(bodySprs.size());
  const std::vector<int> friends = Friends(CommonManager::curCharacter, characters, static_cast<int>(slots.size()));
  struct Layer {
    const char* name;
    const std::vector<platform::Sprite>* sprites;
  };
  const Layer layers[] = {{"Body", &bodySprs},
                          {"Eyes", &eyesSprs},
                          {"EyesClosed", &eyesClosedSprs},
                          {"Laugh", &laughSprs},
                          {"Hair", &hairSprs}};
  for (std::size_t k = 0; k < friends.size(); ++k) {
    if (!slots[k]) continue;
    const auto c = static_cast<std::size_t>(friends[k]);
    for (const Layer& layer : layers) {
      platform::SceneObject part = slots[k].FindChild(layer.name);
      auto* image = part ? part.GetComponent<platform::Image>() : nullptr;
      // A missing child, Image or sprite costs only this layer; the loop goes on with the others.
      if (!image || c >= layer.sprites->size()) {
        platform::Log::Write("FightCast: slot " + std::to_string(k) + " has no " + layer.name + " picture to show");
        continue;
      }
      image->sprite = (*layer.sprites)[c];
    }
  }
}

}  // namespace game
