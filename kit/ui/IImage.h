#pragma once
#include <string>

#include "kit/common/EventSource.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace Oskavel::UI::Api {

// A picture that kit features can change. Used inside the kit only.
class IImage {
 public:
  virtual ~IImage() = default;

  virtual Common::EventSource<const std::string&>& OnValueChangedEvent() = 0;
  virtual platform::Image* ImageComponent() const = 0;
  virtual void SetSprite(const platform::Sprite& sprite) = 0;
};

}  // namespace Oskavel::UI::Api
