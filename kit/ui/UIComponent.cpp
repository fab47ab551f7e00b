#include "kit/ui/UIComponent.h"

#include "platform/reflect/TypeBuilder.h"

namespace Oskavel::UI::Api {

void UIComponent::Reflect(platform::TypeBuilder<UIComponent>& t) {
  t.Op("SetState", &UIComponent::SetState).Op("Toggle", &UIComponent::Toggle);
}

void UIComponent::SetState(bool state) {
  // Stored before the other two steps, so a subscriber that reads State() sees the new value.
  // Setting the same state again still raises the event.
  _state = state;
  SetEnabled(state);
  _onStateChanged.Raise(state);
}

void UIComponent::Toggle() { SetState(!State()); }

}  // namespace Oskavel::UI::Api
