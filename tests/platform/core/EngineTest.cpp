/*
 * Opens and closes an engine's display and checks that a window exists exactly when the display is
 * not headless. SDL's dummy video driver stands in for a screen, and has to be chosen before the
 * first window is opened.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/input/Window.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(EngineTest, TheDisplayHasAWindowOnlyWhenItIsNotHeadless) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  testing_support::TestEngine engine;
  // One engine goes through all three displays without closing in between, so each OpenDisplay
  // must replace the last one and drop its window when going back to headless.
  for (bool headless : {true, false, true}) {
    SCOPED_TRACE(headless ? "headless" : "windowed");
    platform::RendererOptions o;
    o.headless = headless;
    o.vsync = false;
    o.width = 480;
    o.height = 320;
    std::string error;
    platform::Renderer* renderer = engine->OpenDisplay(o, &error);
    ASSERT_NE(renderer, nullptr) << error;
    EXPECT_EQ(engine->GetRenderer(), renderer);
    EXPECT_EQ(renderer->Headless(), headless);
    EXPECT_EQ(engine->GetWindow() != nullptr, !headless);
    EXPECT_EQ(renderer->OutputWidth(), 480);
    EXPECT_EQ(renderer->OutputHeight(), 320);
  }
  engine->CloseDisplay();
  EXPECT_EQ(engine->GetRenderer(), nullptr);
  EXPECT_EQ(engine->GetWindow(), nullptr);
}

// Create is called directly, without OpenDisplay, so the engine has no window to offer.
TEST(EngineTest, ARendererForAWindowNeedsTheWindow) {
  testing_support::TestEngine engine;
  platform::RendererOptions o;
  o.headless = false;
  std::string error;
  EXPECT_EQ(platform::Renderer::Create(*engine, o, &error), nullptr);
  EXPECT_EQ(error, "there is no window to draw into");
}

}  // namespace
