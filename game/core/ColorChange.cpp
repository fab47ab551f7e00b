/*
 * Reads the device clock in Start and then once a second by a repeating call, and turns the hand
 * to match.
 */
#include "game/core/ColorChange.h"

#include "game/core/ExtensionMethods.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

void ColorChange::Reflect(platform::TypeBuilder<ColorChange>& t) {
  t.Field("secImg", &ColorChange::secImg)
      .Field("hourImg", &ColorChange::hourImg)
      .Field("sec", &ColorChange::sec)
      .Field("hour", &ColorChange::hour)
      .Op("timer", &ColorChange::timer);
}

void ColorChange::Start() {
  // The repeat first fires after a second, so this call sets the hand at once.
  timer();
  InvokeRepeating("timer", 1, 1);
}

void ColorChange::timer() {
  sec = platform::Engine::Current().Clock().Now().second;
  // Sixty seconds share 360 degrees: second 15 gives 90.
  if (secImg) ExtensionMethods::SetRotation(secImg, 0, 0, static_cast<float>(sec * 6));
}

}  // namespace game
