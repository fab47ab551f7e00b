#include "platform/render/ScreenshotWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "tests/support/TestEngine.h"

namespace {

std::vector<std::uint8_t> Picture(int w, int h, std::uint8_t shade) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 255);
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = shade;
  return px;
}

// Files queued one after the other, more than the queue holds, are all whole once Finish
// returns, each with its own picture, and the buffers come back for reuse.
TEST(ScreenshotWriterTest, EveryQueuedFileIsCompleteAfterFinish) {
  testing_support::TestEngine engine;
  platform::ScreenshotWriter writer;
  std::string error;
  for (int i = 0; i < 5; ++i) {
    auto px = Picture(64, 48, static_cast<std::uint8_t>(40 * i));
    ASSERT_TRUE(
        writer.Write((engine.Dir() / ("shot" + std::to_string(i) + ".png")).string(), std::move(px), 64, 48, &error))
        << error;
  }
  ASSERT_TRUE(writer.Finish(&error)) << error;
  for (int i = 0; i < 5; ++i) {
    SDL_Surface* s = IMG_Load((engine.Dir() / ("shot" + std::to_string(i) + ".png")).string().c_str());
    ASSERT_NE(s, nullptr) << i << ": " << IMG_GetError();
    EXPECT_EQ(s->w, 64);
    EXPECT_EQ(s->h, 48);
    Uint8 r = 0, g = 0, b = 0;
    SDL_LockSurface(s);
    SDL_GetRGB(*static_cast<const Uint32*>(s->pixels), s->format, &r, &g, &b);
    SDL_UnlockSurface(s);
    EXPECT_EQ(r, 40 * i) << i;
    SDL_FreeSurface(s);
  }
  EXPECT_EQ(writer.Buffer().size(), static_cast<std::size_t>(64 * 48 * 4));
}

// A path that cannot be opened fails at once with the reason; a file that cannot be
// written (a full device) fails at Finish, naming the file, and only once.
TEST(ScreenshotWriterTest, FailuresAreReportedWithTheFileAtOnceOrAtFinish) {
  testing_support::TestEngine engine;
  platform::ScreenshotWriter writer;
  std::string error;
  const auto nowhere = (engine.Dir() / "no-such-folder" / "shot.png").string();
  EXPECT_FALSE(writer.Write(nowhere, Picture(8, 8, 0), 8, 8, &error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
  EXPECT_FALSE(writer.Write((engine.Dir() / "small.png").string(), std::vector<std::uint8_t>(10), 8, 8, &error));
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no full device here";
  error.clear();
  ASSERT_TRUE(writer.Write("/dev/full", Picture(256, 256, 0), 256, 256, &error)) << error;
  EXPECT_FALSE(writer.Finish(&error));
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
  EXPECT_TRUE(writer.Finish(&error));
}

}  // namespace
