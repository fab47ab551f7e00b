#pragma once
#include "platform/input/PointerEvent.h"

namespace platform {

// Implemented by components that take pointer events (buttons, drag triggers, scroll
// bars, scratch cards). The event system delivers an event to the nearest object, from
// the one hit up through its parents, that has a component handling that kind.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool HandlesPointer(PointerEventKind kind) const = 0;
  virtual void OnPointer(const PointerEvent& event) = 0;
};

}  // namespace platform
