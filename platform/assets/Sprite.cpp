/*
 * Names a sprite handle; an empty handle gets a lasting empty string.
 */
#include "platform/assets/Sprite.h"

namespace platform {

const std::string& Sprite::Name() const {
  static const std::string none;
  return asset_ ? asset_->name : none;
}

}  // namespace platform
