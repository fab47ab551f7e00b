/*
 * Finds the engine image in Awake and forwards sprites to it; before that, or without an image,
 * SetSprite changes nothing.
 */
#include "kit/ui/ImageBase.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/ui/Image.h"

namespace Oskavel::UI::Api {

void ImageBase::Reflect(platform::TypeBuilder<ImageBase>& t) { t.Base<UIComponent>(); }

void ImageBase::SetSprite(const platform::Sprite& sprite) {
  if (_image) _image->sprite = sprite;
}

void ImageBase::Awake() { _image = GetComponent<platform::Image>(); }

}  // namespace Oskavel::UI::Api
