/*
 * Writes pictures as PNG files, loads them back through SDL_image and compares the pixels byte by
 * byte, over a table of sizes, strides and compression levels. A last test checks that an empty
 * size, a short stride and a missing folder give errors.
 */
#include "platform/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The process id keeps test processes running at the same time from overwriting each other's
// files.
fs::path TempFile(const std::string& name) {
  return fs::temp_directory_path() / ("sleepover-png-" + std::to_string(::getpid()) + "-" + name + ".png");
}

// Rows with padding past the last pixel, gradients and transparent parts: what the
// filter and the stride could get wrong.
std::vector<std::uint8_t> Picture(int w, int h, int stride) {
  // Bytes not overwritten below, the row padding, stay 0xee: in the 37 wide case, 12 bytes after
  // the 148 of pixels.
  std::vector<std::uint8_t> px(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), 0xee);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px.data() + y * stride + x * 4;
      p[0] = static_cast<std::uint8_t>(x * 7 + y);
      p[1] = static_cast<std::uint8_t>(255 - x * 3);
      p[2] = static_cast<std::uint8_t>((x ^ y) * 11);
      // Every third column and the whole first row are fully transparent. Their colour must
      // survive too, since all four channels are compared.
      p[3] = static_cast<std::uint8_t>(x % 3 == 0 ? 0 : 40 * y);
    }
  return px;
}

struct Case {
  int w, h, stride, level;
};

class PngWriterRoundTrip : public ::testing::TestWithParam<Case> {};

TEST_P(PngWriterRoundTrip, DecodesToTheSamePixels) {
  const Case c = GetParam();
  auto px = Picture(c.w, c.h, c.stride);
  auto file = TempFile(std::to_string(c.w) + "x" + std::to_string(c.h) + "-" + std::to_string(c.level));
  std::string error;
  ASSERT_TRUE(platform::PngWriter::Write(file.string(), px.data(), c.w, c.h, c.stride, c.level, &error)) << error;
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // ABGR8888 names the order within a 32-bit value; on a little-endian machine the bytes lie in
  // memory as red, green, blue, alpha, the order Picture writes.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->w, c.w);
  ASSERT_EQ(s->h, c.h);
  int wrong = 0;
  // Each side steps by its own row length, and only the w * 4 pixel bytes are compared, so padding
  // on either side does not count.
  for (int y = 0; y < c.h; ++y)
    for (int i = 0; i < c.w * 4; ++i)
      if (static_cast<const std::uint8_t*>(s->pixels)[y * s->pitch + i] !=
          px[static_cast<std::size_t>(y * c.stride + i)])
        ++wrong;
  EXPECT_EQ(wrong, 0);
  SDL_FreeSurface(s);
  fs::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngWriterRoundTrip,
                         ::testing::Values(Case{1, 1, 4, platform::PngWriter::kFastest},
                                           Case{37, 19, 37 * 4 + 12, platform::PngWriter::kFastest},
                                           Case{64, 48, 64 * 4, platform::PngWriter::kDefault},
                                           Case{300, 5, 300 * 4, 0},
                                           // Tall enough to be packed in strips side by side.
                                           Case{40, 300, 40 * 4, platform::PngWriter::kFastest},
                                           Case{13, 257, 13 * 4 + 4, platform::PngWriter::kDefault}));

TEST(PngWriterTest, EmptyPictureOrUnwritablePlaceIsAnErrorNotAFile) {
  std::vector<std::uint8_t> px(16, 0);
  std::string error;
  auto file = TempFile("empty");
  EXPECT_FALSE(platform::PngWriter::Write(file.string(), px.data(), 0, 2, 8, 1, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(file));
  // Two pixels need 8 bytes a row; 4 are given.
  EXPECT_FALSE(platform::PngWriter::Write(file.string(), px.data(), 2, 2, 4, 1, &error));  // stride too short
  error.clear();
  const std::string nowhere = (fs::temp_directory_path() / "no-such-folder-for-png" / "x.png").string();
  EXPECT_FALSE(platform::PngWriter::Write(nowhere, px.data(), 2, 2, 8, 1, &error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
}

}  // namespace
