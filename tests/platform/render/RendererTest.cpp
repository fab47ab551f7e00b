#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

struct Rgba {
  int r, g, b, a;
};

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = platform::Renderer::Create(*engine, {}, &error);
    ASSERT_TRUE(renderer) << error;
  }
  Rgba Pixel(const std::vector<std::uint8_t>& px, int w, int x, int y) {
    std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
  testing_support::TestEngine engine;
  std::unique_ptr<platform::Renderer> renderer;
};

// Red square under a half-transparent blue one (drawn later, in a group of alpha 0.5),
// a green square behind the canvas in the world, and a hidden yellow one.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera", "backgroundColor": "#000000"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Red", "position": [-100, 0], "components": [ {"type": "RectTransform", "size": [200, 200]},
        {"type": "Image", "color": "#ff0000"} ] },
    { "name": "Group", "components": [ {"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5} ], "children": [
      { "name": "Blue", "position": [0, 0], "components": [ {"type": "RectTransform", "size": [200, 200]},
          {"type": "Image", "color": "#0000ff"} ] } ] },
    { "name": "Hidden", "active": false, "position": [300, 0], "components": [ {"type": "RectTransform", "size": [100, 100]},
        {"type": "Image", "color": "#ffff00"} ] }
  ] } ] })";

TEST_F(RendererTest, LaterChildrenDrawOnTopAndAlphaMultipliesDownTheTree) {
  engine.WriteScene("Draw", kScene);
  ASSERT_TRUE(engine->Scenes().LoadNow("Draw"));
  engine->Step();
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  ASSERT_TRUE(renderer->ReadPixels(px, w, h));
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  Rgba onlyRed = Pixel(px, w, 640 - 180, 360);
  EXPECT_EQ(onlyRed.r, 255);
  EXPECT_EQ(onlyRed.b, 0);
  Rgba both = Pixel(px, w, 640 - 50, 360);  // blue at half alpha over red
  EXPECT_NEAR(both.r, 128, 2);
  EXPECT_NEAR(both.b, 128, 2);
  Rgba blueOnly = Pixel(px, w, 640 + 50, 360);  // blue at half over the black background
  EXPECT_NEAR(blueOnly.b, 128, 2);
  EXPECT_EQ(blueOnly.r, 0);
  Rgba hidden = Pixel(px, w, 640 + 300, 360);
  EXPECT_EQ(hidden.r + hidden.g + hidden.b, 0);
}

TEST_F(RendererTest, HeadlessScreenshotsAreIdenticalRunToRun) {
  engine.WriteScene("Draw", kScene);
  ASSERT_TRUE(engine->Scenes().LoadNow("Draw"));
  engine->Step();
  std::vector<std::uint8_t> a, b;
  int w, h;
  ASSERT_TRUE(renderer->ReadPixels(a, w, h));
  engine->Step();
  ASSERT_TRUE(renderer->ReadPixels(b, w, h));
  EXPECT_EQ(a, b);
  auto file = engine.Dir() / "shot.png";
  std::string error;
  ASSERT_TRUE(renderer->Screenshot(file.string(), &error)) << error;
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

}  // namespace
