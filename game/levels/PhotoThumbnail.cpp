/*
 * Shrinks a captured picture to a small opaque RGBA copy by averaging square blocks of pixels.
 * Show checks and scales the capture, then replaces the stored pixels and raises the version;
 * Picture hands out a view of them and PixelAt reads single pixels. A rejected capture leaves the
 * previous picture in place.
 */
#include "game/levels/PhotoThumbnail.h"

#include <algorithm>

#include "platform/reflect/TypeBuilder.h"
#include "platform/services/capture/CaptureResult.h"

namespace game {

void PhotoThumbnail::Reflect(platform::TypeBuilder<PhotoThumbnail>& t) {
  t.Field("maxWidth", &PhotoThumbnail::maxWidth)
      .ReadOnly("hasPicture", &PhotoThumbnail::HasPicture)
      .ReadOnly("width", &PhotoThumbnail::Width)
      .ReadOnly("height", &PhotoThumbnail::Height);
}

bool PhotoThumbnail::Show(const platform::CaptureResult& picture) {
  const int w = picture.width, h = picture.height;
  if (!picture.ok || !picture.rgba || w <= 0 || h <= 0 ||
      picture.rgba->size() < static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
    return false;
  const int limit = std::max(1, maxWidth);
  // Division rounded up gives the smallest block side that keeps the width within the limit: 1001
  // pixels and a limit of 300 give 1300 / 300 = 4, so the width becomes 250 and the one column
  // left over is dropped.
  const int k = (w + limit - 1) / limit;
  const int tw = std::max(1, w / k), th = std::max(1, h / k);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4);
  const std::uint8_t* src = picture.rgba->data();
  for (int y = 0; y < th; ++y) {
    for (int x = 0; x < tw; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < k; ++dy) {
        const std::uint8_t* row =
            src +
            (static_cast<std::size_t>(y * k + dy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x * k)) * 4;
        for (int dx = 0; dx < k; ++dx)
          for (int c = 0; c < 4; ++c) sum[c] += row[dx * 4 + c];
      }
      std::uint8_t* dst =
          out.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(tw) + static_cast<std::size_t>(x)) * 4;
      const unsigned n = static_cast<unsigned>(k * k);
      // Adding half of n rounds to the nearest value: a 2 by 2 block with a sum of 10 gives (10 +
      // 2) / 4 = 3.
      for (int c = 0; c < 3; ++c) dst[c] = static_cast<std::uint8_t>((sum[c] + n / 2) / n);
      dst[3] = 255;  // a photo is opaque whatever the frame's alpha was
    }
  }
  pixels_ = std::move(out);
  width_ = tw;
  height_ = th;
  ++version_;
  return true;
}

platform::PixelPicture::View PhotoThumbnail::Picture() {
  View v;
  v.id = id_;
  v.version = version_;
  v.width = width_;
  v.height = height_;
  // Points into pixels_, so the view holds only until the next successful Show replaces the
  // buffer.
  v.rgba = pixels_.empty() ? nullptr : pixels_.data();
  return v;
}

// Packs red highest and alpha lowest, so opaque red is 0xFF0000FF. Stored pixels have alpha 255,
// so 0 can only mean a position outside the picture.
std::uint32_t PhotoThumbnail::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  const std::uint8_t* p =
      pixels_.data() +
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 4;
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace game
