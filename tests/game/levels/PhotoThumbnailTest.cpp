/*
 * Shrinks small hand-made pictures and reads the result back pixel by pixel, with no scene or
 * engine needed. A helper wraps raw RGBA bytes as a capture result, which goes to Show and is then
 * checked through the size, the packed pixels and the version. A refused picture must leave the
 * earlier one untouched.
 */
#include "game/levels/PhotoThumbnail.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/services/capture/CaptureResult.h"

using namespace game;

namespace {

platform::CaptureResult Picture(int w, int h, std::vector<std::uint8_t> rgba, bool ok = true) {
  platform::CaptureResult r;
  r.ok = ok;
  r.width = w;
  r.height = h;
  r.rgba = std::make_shared<const std::vector<std::uint8_t>>(std::move(rgba));
  return r;
}

TEST(PhotoThumbnailTest, AveragesBlocksOfThePictureIntoAnOpaqueCopy) {
  PhotoThumbnail t;
  // A width of 4 with a limit of 2 gives blocks of 2 x 2, so the height of 2 becomes 1.
  t.maxWidth = 2;
  // 4 x 2: the left 2 x 2 block is black and white, the right one red at half alpha.
  std::vector<std::uint8_t> px = {0,   0,   0,   255, 255, 255, 255, 255, 200, 0, 0, 128, 200, 0, 0, 128,
                                  255, 255, 255, 255, 0,   0,   0,   255, 200, 0, 0, 128, 200, 0, 0, 128};
  ASSERT_TRUE(t.Show(Picture(4, 2, px)));
  EXPECT_EQ(t.Width(), 2);
  EXPECT_EQ(t.Height(), 1);
  EXPECT_EQ(t.PixelAt(0, 0), 0x808080ffu);
  // The red stays 200, or c8, and only the alpha is raised from 128 to 255: colour is not weighted
  // by alpha.
  EXPECT_EQ(t.PixelAt(1, 0), 0xc80000ffu);
  EXPECT_EQ(t.PixelAt(2, 0), 0u) << "outside the copy";
  EXPECT_EQ(t.Picture().width, 2);
  EXPECT_NE(t.Picture().rgba, nullptr);
}

TEST(PhotoThumbnailTest, KeepsItsPictureWhenGivenAFailureOrTooFewPixels) {
  PhotoThumbnail t;
  t.maxWidth = 1;
  ASSERT_TRUE(t.Show(Picture(1, 1, {10, 20, 30, 255})));
  const auto version = t.Picture().version;
  EXPECT_FALSE(t.Show(Picture(1, 1, {90, 90, 90, 255}, false)));
  // A 2 x 2 picture needs 16 bytes and only 4 are given.
  EXPECT_FALSE(t.Show(Picture(2, 2, {90, 90, 90, 255})));
  EXPECT_FALSE(t.Show(Picture(0, 0, {})));
  EXPECT_EQ(t.PixelAt(0, 0), 0x0a141effu);
  EXPECT_EQ(t.Picture().version, version);
}

TEST(PhotoThumbnailTest, ShowsNothingBeforeAPicture) {
  PhotoThumbnail t;
  EXPECT_FALSE(t.HasPicture());
  EXPECT_EQ(t.Picture().rgba, nullptr);
}

}  // namespace
