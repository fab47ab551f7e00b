/*
 * Installs the GUI layer on an engine and checks when panels run, when their output is drawn, and
 * how the layer behaves once its renderer is gone. Panels come in two kinds, components on scene
 * objects and functions added to the layer, and both run once per step. Running a panel and
 * drawing its result are separate: a pass counter shows the first, pixels and Draws() the second.
 */
#include "platform/gui/GuiLayer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/gui/GuiPanel.h"
#include "platform/input/Window.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/RenderedEngine.h"

using platform::GuiLayer;
using platform::SceneObject;

namespace {

// A component that is also a GUI panel, so adding it to an object is enough for the layer to run
// it.
class Panel : public platform::Component, public platform::GuiPanel {
 public:
  void OnGui(platform::Gui& gui) override {
    // Counted before the possible throw, so a failing pass counts too.
    ++passes;
    gui.Label({0, 0, 300, 100}, "panel", 60, {0, 0, 0, 1});
    if (fail) throw std::runtime_error("panel trouble");
  }
  int passes = 0;
  bool fail = false;
};

class GuiLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::TypeRegistry::Global().Register<Panel>("GuiLayerTestPanel");
    layer = &GuiLayer::Install(*engine, engine.Renderer());
  }
  bool Inked() {
    // Searches the 300 x 100 pixels of the panel's label for one dark pixel.
    auto px = engine.Read();
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 300; ++x)
        if (px.At(x, y)[0] < 100) return true;
    return false;
  }
  testing_support::RenderedEngine engine;
  GuiLayer* layer = nullptr;
};

TEST_F(GuiLayerTest, PanelComponentsDrawWhileEnabledOnActiveObjects) {
  // Installing again returns the layer already there instead of adding a second one.
  EXPECT_EQ(&GuiLayer::Install(*engine, engine.Renderer()), layer);
  EXPECT_EQ(GuiLayer::Of(*engine), layer);
  SceneObject o = SceneObject::Create("Handler");
  auto* panel = o.AddComponent<Panel>();
  engine->Step();
  EXPECT_EQ(panel->passes, 1);
  EXPECT_TRUE(Inked());

  // Two separate reasons not to run: first a disabled panel on an active object, then an enabled
  // panel on an inactive one. The count stays at 1 through both.
  panel->SetEnabled(false);
  engine->Step();
  o.SetActive(false);
  panel->SetEnabled(true);
  engine->Step();
  EXPECT_EQ(panel->passes, 1);
  EXPECT_FALSE(Inked());
}

TEST_F(GuiLayerTest, AFailingPanelIsLoggedAndTheOthersStillDraw) {
  auto* panel = SceneObject::Create("Handler").AddComponent<Panel>();
  panel->fail = true;
  int after = 0;
  int id = layer->AddPanel([&](platform::Gui&) { ++after; });
  engine->RunFrames(2);
  // Two frames, two calls: the panel that throws in each frame does not stop this one.
  EXPECT_EQ(after, 2);
  EXPECT_TRUE(platform::Log::Contains("panel trouble"));
  layer->RemovePanel(id);
  engine->Step();
  EXPECT_EQ(after, 2);
}

TEST_F(GuiLayerTest, ARedrawOutsideAFrameShowsTheLastPassAgain) {
  SceneObject::Create("Handler").AddComponent<Panel>();
  engine->Step();
  engine.Renderer().Draw();  // as a screenshot at the end of a run does
  EXPECT_TRUE(Inked());
}

TEST_F(GuiLayerTest, AHeadlessRunDrawsTheGuiOnlyForItsPictures) {
  auto* panel = SceneObject::Create("Handler").AddComponent<Panel>();
  engine->RunFrames(200);
  EXPECT_EQ(panel->passes, 200);  // the panels still run every frame
  EXPECT_EQ(layer->Draws(), 0);
  // Reading the picture is what causes the single draw, so the count of 0 has to be checked before
  // this line.
  EXPECT_TRUE(Inked());
  EXPECT_EQ(layer->Draws(), 1);
}

TEST_F(GuiLayerTest, TheRendererMayGoFirst) {
  SceneObject::Create("Handler").AddComponent<Panel>();
  engine->Step();
  // A plain engine with a separately held renderer, which can be destroyed while the engine lives
  // on.
  testing_support::TestEngine other;
  std::string error;
  auto renderer = platform::Renderer::Create(*other, {}, &error);
  ASSERT_TRUE(renderer) << error;
  GuiLayer& second = GuiLayer::Install(*other, *renderer);
  // The layer stays valid without its renderer and merely stops being ready.
  renderer.reset();
  EXPECT_FALSE(second.Ready());
  other->Step();  // nothing to draw with, and no harm
}

// In a window the GUI hears F1 through the window's events; closing the engine's
// display lets the GUI go.
TEST(GuiLayerWindowTest, F1InTheWindowTogglesTheOverlayAndClosingTheDisplayLetsGo) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  testing_support::TestEngine engine;
  platform::RendererOptions o;
  o.headless = false;
  o.vsync = false;
  std::string error;
  platform::Renderer* renderer = engine->OpenDisplay(o, &error);
  ASSERT_NE(renderer, nullptr) << error;
  GuiLayer& layer = GuiLayer::Install(*engine, *renderer);
  ASSERT_FALSE(layer.Overlay().Visible());
  // Clears events left by opening the window, so the pump below finds the two key events.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  // Press and release arrive in the same pump and are followed by one step; the overlay must still
  // toggle, and just once.
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_F1;
    // SDL returns 1 when the event was queued, 0 when it was filtered out and a negative number on
    // an error.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  ASSERT_TRUE(engine->GetWindow()->PumpEvents());
  engine->Step();
  EXPECT_TRUE(layer.Overlay().Visible());
  EXPECT_TRUE(layer.Ready());
  engine->CloseDisplay();
  EXPECT_FALSE(layer.Ready());
  // Stepping without a display must still work.
  engine->Step();
}

}  // namespace
