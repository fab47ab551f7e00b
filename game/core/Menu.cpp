#include "game/core/Menu.h"

#include <string>

#include "game/core/CommonManager.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Home.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void Menu::Reflect(platform::TypeBuilder<Menu>& t) {
  t.Field("chars", &Menu::chars)
      .Field("nextBtn", &Menu::nextBtn)
      .Field("Eye", &Menu::Eye)
      .Op("Loadcharacter", &Menu::Loadcharacter);
}

void Menu::Start() { Home::StartBlinking(Eye); }

void Menu::Loadcharacter(int n) {
  // A number without a picture would leave curCharacter pointing at no one.
  if (n < 0 || n >= static_cast<int>(chars.size())) {
    platform::Log::Write("Menu: there is no character " + std::to_string(n));
    return;
  }
  for (const auto& c : chars)
    if (c) ExtensionMethods::scaleTo(c, 0.75f, 0.75f, 0.75f, 0.3f);
  // The later tween on the same object takes over, so the pick ends at 0.85.
  if (const auto& picked = chars[static_cast<std::size_t>(n)])
    ExtensionMethods::scaleTo(picked, 0.85f, 0.85f, 0.85f, 0.3f);
  if (nextBtn) nextBtn.SetActive(true);
  CommonManager::curCharacter = n;
}

}  // namespace game
