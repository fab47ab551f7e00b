/*
 * Connects an engine button to the subclass's OnClick and to the kit's click event. Awake has to
 * find the button before OnEnable can attach the two listeners.
 */
#include "kit/ui/ButtonBase.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Button.h"

namespace Oskavel::UI::Api {

void ButtonBase::Reflect(platform::TypeBuilder<ButtonBase>& t) {
  t.Base<UIComponent>().Op("Click", &ButtonBase::Click);
}

void ButtonBase::Click() {
  OnClick();
  _onClickedEvent.Raise();
}

void ButtonBase::Awake() { _button = GetComponent<platform::Button>(); }

void ButtonBase::OnEnable() {
  // A non-zero clickListener_ means the listeners are attached, so a repeated enable can't make
  // one tap count twice.
  if (!_button || clickListener_) return;
  clickListener_ = _button->onClick.AddListener([this](const platform::Arg&) { OnClick(); });
  raiseListener_ = _button->onClick.AddListener([this](const platform::Arg&) { _onClickedEvent.Raise(); });
}

void ButtonBase::OnDisable() {
  if (!_button) return;
  if (clickListener_) _button->onClick.RemoveListener(clickListener_);
  if (raiseListener_) _button->onClick.RemoveListener(raiseListener_);
  // Zero marks both as detached, which lets the next OnEnable attach them again.
  clickListener_ = raiseListener_ = 0;
}

}  // namespace Oskavel::UI::Api
