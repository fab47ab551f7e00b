/*
 * Every drag event re-places the object through ExtensionMethods::getMousePosition, then moves it
 * to the end of its parent's child list.
 */
#include "game/core/DragObj.h"

#include "game/core/ExtensionMethods.h"
#include "platform/reflect/TypeRegistry.h"

namespace game {

void DragObj::Reflect(platform::TypeBuilder<DragObj>& t) {
  t.Base<platform::EventTrigger>().Op("OnDrag", &DragObj::OnDrag);
}

void DragObj::OnDrag() {
  ExtensionMethods::getMousePosition(Object());
  Object().SetAsLastSibling();
}

}  // namespace game
