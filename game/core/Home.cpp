/*
 * Start writes the shared CommonManager::GameMode and sets the eye animations going; StartBlinking
 * is static, needs no Home object and skips empty references in the list.
 */
#include "game/core/Home.h"

#include "game/core/CommonManager.h"
#include "platform/core/Random.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void Home::Reflect(platform::TypeBuilder<Home>& t) { t.Field("Eye", &Home::Eye); }

void Home::Start() {
  StartBlinking(Eye);
  CommonManager::GameMode = "Story";
}

void Home::StartBlinking(const std::vector<platform::Ref<platform::Animator>>& eyes) {
  for (const auto& eye : eyes)
    if (eye) eye->Play("EyeBlink", 0, platform::Random::Range(0.0f, 1.0f));
}

}  // namespace game
