#pragma once
#include <string>

#include "kit/ui/IImage.h"
#include "kit/ui/UIComponent.h"

namespace Oskavel::UI::Api {

// Wraps the UI image on the same object.
class ImageBase : public UIComponent, public IImage {
 public:
  static void Reflect(platform::TypeBuilder<ImageBase>& t);

  Common::EventSource<const std::string&>& OnValueChangedEvent() override { return _onValueChangedEvent; }
  platform::Image* ImageComponent() const override { return _image; }
  void SetSprite(const platform::Sprite& sprite) override;

  void Awake() override;

 protected:
  platform::Image* _image = nullptr;
  // Nothing raises it; kept for subclasses and callers that subscribe.
  Common::Event<const std::string&> _onValueChangedEvent;
};

}  // namespace Oskavel::UI::Api
