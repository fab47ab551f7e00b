/*
 * Hands sceneName to the first active and enabled SwitchSceneCS it finds and stops there, so one
 * press starts one load; if none qualifies, it writes a log line and stays.
 */
#include "game/core/HomeButton.h"

#include "game/core/SwitchSceneCS.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/SceneObject.h"

namespace game {

void HomeButton::Reflect(platform::TypeBuilder<HomeButton>& t) {
  t.Field("sceneName", &HomeButton::sceneName).Op("GoHome", &HomeButton::GoHome);
}

void HomeButton::GoHome() {
  for (auto* s : platform::SceneObject::FindObjectsOfType<SwitchSceneCS>()) {
    if (!s->IsActiveAndEnabled()) continue;
    s->LoadLevel(sceneName);
    return;
  }
  platform::Log::Write("HomeButton: no SwitchSceneCS in the scene to go to '" + sceneName + "'");
}

}  // namespace game
