#pragma once
#include "kit/ui/IToggle.h"
#include "kit/ui/UIComponent.h"

namespace Oskavel::UI::Api {

// Wraps the engine switch on the same object. It does not listen to the switch
// itself: the scene binds the switch's value change to OnValueChanged.
class ToggleBase : public UIComponent, public IToggle {
 public:
  static void Reflect(platform::TypeBuilder<ToggleBase>& t);

  Common::EventSource<bool>& OnValueChangedEvent() override { return _onValueChangedEvent; }
  platform::Toggle* ToggleComponent() const override { return _toggle; }

  void Awake() override;
  void OnEnable() override {}
  void OnDisable() override {}

  virtual void OnValueChanged(bool isOn) = 0;

 protected:
  platform::Toggle* _toggle = nullptr;
  Common::Event<bool> _onValueChangedEvent;

 private:
  // Nothing calls it: the switch's event goes to OnValueChanged by the scene's binding.
  void ValueChanged(bool isOn) { _onValueChangedEvent.Raise(isOn); }
};

}  // namespace Oskavel::UI::Api
