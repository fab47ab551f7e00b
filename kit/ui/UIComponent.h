#pragma once
#include "kit/common/Event.h"
#include "kit/common/api/ITogglable.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::UI::Api {

// Base of the kit's control wrappers: an on/off state that also switches the
// component itself on and off, and tells its subscribers. The state starts off,
// whatever the component's enabled flag in the scene.
class UIComponent : public platform::Component, public Common::Api::ITogglable {
 public:
  static void Reflect(platform::TypeBuilder<UIComponent>& t);

  Common::EventSource<bool>& OnStateChanged() override { return _onStateChanged; }
  bool State() const override { return _state; }
  void SetState(bool state) override;
  void Toggle() override;

 protected:
  bool _state = false;
  Common::Event<bool> _onStateChanged;
};

}  // namespace Oskavel::UI::Api
