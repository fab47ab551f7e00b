// The loading screen as players see it, at the screen shapes of phones and tablets:
// the picture reaches every edge of the game area (no black strip of the overlay).
// SLEEPOVER_LOADING_SHOTS=DIR also writes the frames there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "kit/RegisterKitClasses.h"
#include "kit/common/OskavelManager.h"
#include "kit/scenes/LoadingScreen.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/registry/ClassRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneDirector.h"

namespace {

// The name becomes part of a test name and of a picture's file name, so it is written 16x9 and not
// 16:9.
struct Shape {
  const char* name;
  int width, height;
};
// GoogleTest finds this by argument lookup and prints the shape's name in messages instead of its
// raw bytes.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

// Builds a fresh engine and renderer for each screen shape. The renderer is made from the engine,
// so it comes second and goes first.
class LoadingScreenPicturesTest : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    platform::RegisterPlatformTypes();
    Oskavel::RegisterKitClasses(platform::ClassRegistry::Global());
    game::RegisterGameTypes();
    // Reset here and again in TearDown, so that no manager state passes from one shape to the
    // next.
    Oskavel::OskavelManager::ResetForTests();
    platform::EngineOptions o;
    o.seed = 5;
    o.memorySettings = true;
    engine = std::make_unique<platform::Engine>(o);
    platform::Renderer::Options r;
    r.width = GetParam().width;
    r.height = GetParam().height;
    std::string error;
    renderer = platform::Renderer::Create(*engine, r, &error);
    // A failure here skips the test body but not TearDown, which can rely on the engine because it
    // was made above.
    ASSERT_TRUE(renderer) << error;
  }
  void TearDown() override {
    engine->Shutdown();
    Oskavel::OskavelManager::ResetForTests();
    renderer.reset();
    engine.reset();
  }

  std::unique_ptr<platform::Engine> engine;
  std::unique_ptr<platform::Renderer> renderer;
};

TEST_P(LoadingScreenPicturesTest, TheSleepingFriendsFillTheGameArea) {
  ASSERT_TRUE(engine->Scenes().LoadNow("Boot")) << platform::Log::Lines().back();
  engine->RunFrames(2);
  auto* screen = Oskavel::LoadingScreen::Impl::LoadingScreen::Instance();
  ASSERT_TRUE(screen);
  // At 60 frames a second, the 60 frames below are one of the 2 seconds asked for, so the screen
  // is still up when the pixels are read.
  screen->ShowFakeLoadingScreen(2, false);
  engine->RunFrames(60);  // half way

  std::vector<std::uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(rgba, w, h));
  // Written before the checks, so the picture is there to look at even when they fail.
  if (const char* dir = std::getenv("SLEEPOVER_LOADING_SHOTS")) {
    std::string error;
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(renderer->Screenshot(std::string(dir) + "/loading-" + GetParam().name + ".png", &error)) << error;
  }
  const auto area = renderer->GameViewport();
  // Nearly black in all three colours; alpha is ignored. Pixels are four bytes each, row after
  // row: in a picture 1280 wide, pixel (1, 1) starts at byte (1280 + 1) * 4 = 5124.
  auto dark = [&](int x, int y) {
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x) * 4;
    return p[0] < 8 && p[1] < 8 && p[2] < 8;
  };
  // One pixel inside the game area on each side: an area from 0 with width 1280 is sampled at 1
  // and 1278. Anything outside the area is not looked at.
  const int x0 = area.x + 1, x1 = area.x + area.w - 2, y0 = area.y + 1, y1 = area.y + area.h - 2;
  // The four corners and the middle of each side, so a strip along one side darkens three of the
  // points.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{x0, y0},
                                                      {x1, y0},
                                                      {x0, y1},
                                                      {x1, y1},
                                                      {x0, (y0 + y1) / 2},
                                                      {x1, (y0 + y1) / 2},
                                                      {(x0 + x1) / 2, y0},
                                                      {(x0 + x1) / 2, y1}})
    EXPECT_FALSE(dark(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingScreenPicturesTest,
                         ::testing::Values(Shape{"16x9", 1280, 720}, Shape{"4x3", 960, 720}, Shape{"20x9", 1600, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
