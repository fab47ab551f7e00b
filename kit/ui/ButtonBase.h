#pragma once
#include "kit/ui/IButton.h"
#include "kit/ui/UIComponent.h"

namespace Oskavel::UI::Api {

// Wraps the engine button on the same object. While enabled, a tap runs OnClick and
// then raises OnClickedEvent; Click() does the same from code.
class ButtonBase : public UIComponent, public IButton {
 public:
  static void Reflect(platform::TypeBuilder<ButtonBase>& t);

  Common::EventSource<>& OnClickedEvent() override { return _onClickedEvent; }
  platform::Button* ButtonComponent() const override { return _button; }
  void Click() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void OnClick() = 0;

  platform::Button* _button = nullptr;
  Common::Event<> _onClickedEvent;

 private:
  int clickListener_ = 0;
  int raiseListener_ = 0;
};

}  // namespace Oskavel::UI::Api
