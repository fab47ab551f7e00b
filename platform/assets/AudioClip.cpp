/*
 * Names a clip handle; an empty handle gets a lasting empty string.
 */
#include "platform/assets/AudioClip.h"

namespace platform {

const std::string& AudioClip::Name() const {
  static const std::string none;
  return asset_ ? asset_->name : none;
}

}  // namespace platform
