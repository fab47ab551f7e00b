#pragma once
#include "kit/common/EventSource.h"

namespace platform {
class Button;
}

namespace Oskavel::UI::Api {

// A button that kit features can press and listen to without knowing the engine's.
class IButton {
 public:
  virtual ~IButton() = default;

  virtual Common::EventSource<>& OnClickedEvent() = 0;
  virtual platform::Button* ButtonComponent() const = 0;
  virtual void Click() = 0;
};

}  // namespace Oskavel::UI::Api
