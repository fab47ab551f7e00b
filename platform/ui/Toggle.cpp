/*
 * Flips a stored flag on a click and keeps the graphic in step with it. Both setters update the
 * graphic, but only SetIsOn raises onValueChanged.
 */
#include "platform/ui/Toggle.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
  t.Field("interactable", &Toggle::interactable)
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Op("SetIsOn", &Toggle::SetIsOn);
}

// Brings the graphic in line with the starting value without raising an event.
void Toggle::Start() { ShowGraphic(); }

bool Toggle::HandlesPointer(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Toggle::OnPointer(const PointerEvent& e) {
  if (e.kind == PointerEventKind::Down) pressed_ = true;
  if (e.kind == PointerEventKind::Up) pressed_ = false;
  // Only the flip checks interactability here; IsPressed does so itself for the pressed state.
  if (e.kind == PointerEventKind::Click && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  // Raised last, so listeners find the new value and graphic in place.
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (graphic) graphic.SetActive(isOn_);
}

}  // namespace platform
