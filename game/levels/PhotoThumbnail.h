#pragma once
#include <cstdint>
#include <vector>

#include "platform/render/PixelPicture.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
struct CaptureResult;
}  // namespace platform

namespace game {

// A small copy of the last picture the camera saved, drawn over the object's rectangle:
// the player sees what went into the album.
class PhotoThumbnail : public platform::Component, public platform::PixelPicture {
 public:
  static void Reflect(platform::TypeBuilder<PhotoThumbnail>& t);

  // Takes a reduced copy of a saved picture; anything else leaves the thumbnail as it is.
  bool Show(const platform::CaptureResult& picture);
  View Picture() override;

  // The copy is at most this many pixels wide (whole-number reduction, box averaged).
  int maxWidth = 320;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool HasPicture() const { return !pixels_.empty(); }
  // RGBA of one pixel of the copy (top row first), for tools and tests.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  std::vector<std::uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  std::uint64_t id_ = NewId();
  std::uint64_t version_ = 0;
};

}  // namespace game
