/*
 * Gives each pointer event kind a fixed name as a string literal, which callers must not free.
 */
#include "platform/input/PointerEventKind.h"

namespace platform {

const char* PointerEventName(PointerEventKind kind) {
  switch (kind) {
    case PointerEventKind::Down:
      return "PointerDown";
    case PointerEventKind::BeginDrag:
      return "BeginDrag";
    case PointerEventKind::Drag:
      return "Drag";
    case PointerEventKind::EndDrag:
      return "EndDrag";
    case PointerEventKind::Up:
      return "PointerUp";
    case PointerEventKind::Click:
      return "PointerClick";
  }
  // Reached only by a number cast to the enum that matches no enumerator.
  return "?";
}

}  // namespace platform
