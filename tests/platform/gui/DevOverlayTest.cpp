/*
 * Runs the developer overlay on a rendered engine and judges it by its visible flag, by the pixels
 * it leaves in the top left corner, and by which touches it keeps from the scene. The scene is
 * plain white, so darker pixels there come from the overlay.
 */
#include "platform/gui/DevOverlay.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/gui/GuiLayer.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Probe.h"
#include "tests/support/RenderedEngine.h"

using platform::GuiLayer;
using platform::SceneObject;

namespace {

const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [1, 1, 1, 1]} ] },
  { "name": "Player", "components": [ {"type": "Probe", "label": "kept"} ],
    "children": [ { "name": "Hidden", "active": false } ] } ] })";

class DevOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.Test().WriteScene("Home", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Home"));
    SceneObject::DontDestroyOnLoad(SceneObject::Find("Player"));
    layer = &GuiLayer::Install(*engine, engine.Renderer());
    platform::Log::Write("a line for the overlay's log");
  }
  // Pixels of the overlay's corner of the screen that are not the white background.
  int Drawn() {
    // Looks at every fourth pixel both ways, 10,000 samples in a 400 x 400 corner. More than 1000
    // hits therefore means over a tenth of it is covered.
    auto px = engine.Read();
    int n = 0;
    for (int y = 0; y < 400; y += 4)
      for (int x = 0; x < 400; x += 4) n += px.At(x, y)[0] < 200;
    return n;
  }
  testing_support::RenderedEngine engine;
  GuiLayer* layer = nullptr;
};

TEST_F(DevOverlayTest, IsOffAtStartAndF1TogglesIt) {
  engine->Step();
  EXPECT_FALSE(layer->Overlay().Visible());
  EXPECT_EQ(Drawn(), 0);

  engine.Events().QueueKey(GuiLayer::kOverlayKey, true);
  engine->Step();
  // The release must not toggle anything; the next press is what hides the overlay again.
  engine.Events().QueueKey(GuiLayer::kOverlayKey, false);
  engine->Step();
  EXPECT_TRUE(layer->Overlay().Visible());
  EXPECT_GT(Drawn(), 1000);

  engine.Events().QueueKey(GuiLayer::kOverlayKey, true);
  engine->Step();
  EXPECT_FALSE(layer->Overlay().Visible());
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(DevOverlayTest, RendersHeadlessWithASelectionEvenOnceTheObjectIsGone) {
  // Taken after SetUp has logged its own line, so the check at the end sees just what the
  // overlay's frames add.
  const std::size_t mark = platform::Log::Mark();
  layer->Overlay().SetVisible(true);
  layer->Overlay().Select(SceneObject::Find("Player"));
  engine->RunFrames(3);
  EXPECT_GT(Drawn(), 1000);
  SceneObject::Destroy(SceneObject::Find("Player"));
  // The selection outlives its object; these frames must draw without logging and leave the
  // selection empty.
  engine->RunFrames(2);
  EXPECT_FALSE(layer->Overlay().Selected());
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty());
}

TEST_F(DevOverlayTest, TakesTouchesOnItsWindowAwayFromTheScene) {
  layer->Overlay().SetVisible(true);
  engine->Step();
  // Positions count from the screen centre with y upwards, so -600,300 is pixel 40,60, on the
  // overlay.
  engine.Events().Queue(engine.At(platform::RawPointer::Phase::Down, -600, 300));
  engine->Step();
  EXPECT_TRUE(engine.Events().PressClaimed());
  engine.Events().Queue(engine.At(platform::RawPointer::Phase::Up, -600, 300));
  // The release comes first to end the claimed press. The new press is at pixel 1240,660, far from
  // the overlay, and belongs to the scene.
  engine.Events().Queue(engine.At(platform::RawPointer::Phase::Down, 600, -300));
  engine->Step();
  EXPECT_TRUE(engine.Events().ScenePressed());
}

}  // namespace
