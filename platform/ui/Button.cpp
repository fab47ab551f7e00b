/*
 * Turns pointer events into the pressed state and the onClick event. Clicks from the pointer and
 * calls made by name both end in Press, so both pass the same checks.
 */
#include "platform/ui/Button.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("interactable", &Button::interactable)
      .Field("pressedScale", &Button::pressedScale)
      .Field("onClick", &Button::onClick)
      .Op("Press", &Button::Press);
}

bool Button::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Button::OnPointer(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEventKind::Down:
      // Set even when the button is not interactable; IsPressed filters that out when the state is
      // read.
      pressed_ = true;
      break;
    case PointerEventKind::Up:
      pressed_ = false;
      break;
    case PointerEventKind::Click:
      Press();
      break;
    default:
      break;
  }
}

void Button::Press() {
  if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace platform
