/*
 * Forwards each query to the event system of whichever engine is current at that moment, so no
 * input state is kept here.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"

namespace platform {
namespace {
EventSystem& Events() { return EventSystem::Of(Engine::Current()); }
}  // namespace

Vec3 Input::MousePosition() {
  Vec2 p = Events().Position();
  return {p.x, p.y, 0};
}
// The button number is ignored: 0 and 1 both report the one shared pointer.
bool Input::GetMouseButton(int) { return Events().Pressed(); }
bool Input::GetMouseButtonDown(int) { return Events().WentDown(); }
bool Input::GetMouseButtonUp(int) { return Events().WentUp(); }
bool Input::GetKeyDown(int keyCode) { return Events().KeyDown(keyCode); }
bool Input::GetKey(int keyCode) { return Events().KeyHeld(keyCode); }

}  // namespace platform
