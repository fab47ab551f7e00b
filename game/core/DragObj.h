#pragma once
#include "platform/ui/EventTrigger.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace game {

// A free drag: bound to its own object's drag event, it follows the pointer and draws
// above its siblings while dragged.
class DragObj : public platform::EventTrigger {
 public:
  static void Reflect(platform::TypeBuilder<DragObj>& t);

  void OnDrag();
};

}  // namespace game
