#pragma once
#include <cstdint>

#include "platform/math/Color.h"

namespace platform {

// A UI component whose picture is made at run time, pixel by pixel (a scratch card's
// cover with the erased parts cut out). The draw list shows it over the object's
// rectangle like an image; the renderer keeps one streaming texture per picture and
// uploads the changed rows again whenever the version changes.
class PixelPicture {
 public:
  struct View {
    std::uint64_t id = 0;       // unique per picture for the whole run
    std::uint64_t version = 0;  // changes whenever the pixels do
    int width = 0, height = 0;
    const std::uint8_t* rgba = nullptr;  // RGBA rows, top row first; null: nothing to show
    // Rows [changedTop, changedBottom) changed since the previous call: only those are
    // uploaded again. changedBottom < 0: any row may have changed.
    int changedTop = 0;
    int changedBottom = -1;
  };

  virtual ~PixelPicture() = default;
  // Brings the pixels up to date and shows them; called when the picture is drawn.
  virtual View Picture() = 0;
  virtual Color PictureColor() const { return Color::White(); }
  virtual bool PictureTouchTarget() const { return false; }

  // A fresh id for a new picture.
  static std::uint64_t NewId();
};

}  // namespace platform
