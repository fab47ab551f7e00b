#pragma once
#include <string>

#include "kit/common/EventSource.h"

namespace platform {
class Text;
}

namespace Oskavel::UI::Api {

// A label that kit features can change.
class IText {
 public:
  virtual ~IText() = default;

  virtual Common::EventSource<const std::string&>& OnValueChangedEvent() = 0;
  virtual platform::Text* TextComponent() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace Oskavel::UI::Api
