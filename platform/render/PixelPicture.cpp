/*
 * Hands out picture ids from an atomic counter starting at 1.
 */
#include "platform/render/PixelPicture.h"

#include <atomic>

namespace platform {

std::uint64_t PixelPicture::NewId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

}  // namespace platform
