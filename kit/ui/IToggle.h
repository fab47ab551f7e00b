#pragma once
#include "kit/common/EventSource.h"

namespace platform {
class Toggle;
}

namespace Oskavel::UI::Api {

// An engine switch seen by kit features.
class IToggle {
 public:
  virtual ~IToggle() = default;

  virtual Common::EventSource<bool>& OnValueChangedEvent() = 0;
  virtual platform::Toggle* ToggleComponent() const = 0;
};

}  // namespace Oskavel::UI::Api
