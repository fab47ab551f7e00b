/*
 * Draws buttons and labels through the GUI and checks presses by counters and text by its pixels.
 * A panel added in SetUp puts a GUI button on top of a larger scene button, so each test can tell
 * which of the two a touch reached. Touches are given from the screen centre, GUI rectangles in
 * pixels from the top left; 0,0 for a touch is pixel 640,360. The label tests add a panel of their
 * own in red and count red pixels.
 */
#include "platform/gui/Gui.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "platform/gui/GuiLayer.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Probe.h"
#include "tests/support/RenderedEngine.h"

using platform::RawPointer;
using platform::Rect;
using testing_support::Probe;

namespace {

// A scene button right under where the GUI puts its own.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10],
    "components": [ {"type": "Camera", "backgroundColor": [1, 1, 1, 1]} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Under", "components": [ {"type": "RectTransform", "size": [400, 200]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] }
  ] } ] })";

class GuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.Test().WriteScene("Panel", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Panel"));
    // Counts the clicks that reach the scene button; it stays valid because no test leaves this
    // scene.
    scene = platform::SceneObject::Find("Log").GetComponent<Probe>();
    layer = &platform::GuiLayer::Install(*engine, engine.Renderer());
    // Runs in every frame, and Button returns true in the one where a press completes. The
    // rectangle spans 540 to 740 across and 310 to 410 down, centred over the scene button, which
    // spans 440 to 840 and 260 to 460.
    layer->AddPanel([this](platform::Gui& gui) {
      width = gui.Width();
      if (gui.Button({540, 310, 200, 100}, "Request\nBanner", 30)) ++pressed;
    });
    engine->Step();  // the button is drawn once before it can be pressed
  }

  testing_support::RenderedEngine engine;
  platform::GuiLayer* layer = nullptr;
  Probe* scene = nullptr;
  int pressed = 0;
  float width = 0;
};

TEST_F(GuiTest, AButtonIsPressedByInjectedTouchesAndTheSceneGetsNone) {
  EXPECT_EQ(width, 1280);
  engine.Tap(0, 0);
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(scene->count, 0);

  // Pixel 790,360: past the GUI button's edge at 740, but short of the scene button's at 840.
  engine.Tap(150, 0);  // beside the GUI button, still on the scene's
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(scene->count, 1);
}

TEST_F(GuiTest, ATapWithinOneFrameStillPressesTheButton) {
  // With both events in one frame the press must not be lost. Two steps are run before checking,
  // so it may take a second frame to come through.
  engine.Events().Queue(engine.At(RawPointer::Phase::Down, 10, 10));
  engine.Events().Queue(engine.At(RawPointer::Phase::Up, 10, 10));
  engine->Step();
  engine->Step();
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(scene->count, 0);
}

TEST_F(GuiTest, ReleasingAwayFromTheButtonDoesNotPressIt) {
  engine.Events().Queue(engine.At(RawPointer::Phase::Down, 0, 0));
  engine->Step();
  // Pixel 940,110, outside both buttons.
  engine.Events().Queue(engine.At(RawPointer::Phase::Move, 300, 250));
  engine->Step();
  engine.Events().Queue(engine.At(RawPointer::Phase::Up, 300, 250));
  engine->Step();
  EXPECT_EQ(pressed, 0);
  EXPECT_EQ(scene->count, 0);  // the press was the GUI's all along
}

struct LabelCase {
  const char* what;
  platform::GuiAlignment alignment;
  int inkX, inkY;  // a quarter of the rectangle where the text must be
};

// The fixture is already a test class, so the parameter comes in through the separate interface.
class GuiLabelTest : public GuiTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(GuiLabelTest, ALabelDrawsItsTextInItsRectangleWhereAligned) {
  const Rect r{100, 100, 400, 200};
  // Holds the rectangle by reference, which is fine because the panel runs while this test's
  // locals are alive.
  layer->AddPanel([&](platform::Gui& gui) { gui.Label(r, "Hello", 40, {1, 0, 0, 1}, GetParam().alignment); });
  engine->Step();
  auto px = engine.Read();
  int red[2][2] = {}, outside = 0;
  for (int y = 0; y < 720; y += 2)
    for (int x = 0; x < 1280; x += 2) {
      const std::uint8_t* p = px.At(x, y);
      if (!(p[0] > 150 && p[1] < 100 && p[2] < 100)) continue;
      // Splits the 400 x 200 rectangle into quarters of 200 x 100. Pixel 420,250 gives
      // (250-100)/100 = 1 and (420-100)/200 = 1, the lower right.
      if (r.Contains(static_cast<float>(x), static_cast<float>(y))) ++red[(y - 100) / 100][(x - 100) / 200];
      else ++outside;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(red[GetParam().inkY][GetParam().inkX], 40) << GetParam().what;
  // The sum of all quarters equals the expected one only if the other three hold no red.
  EXPECT_EQ(red[0][0] + red[0][1] + red[1][0] + red[1][1], red[GetParam().inkY][GetParam().inkX]) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Alignments, GuiLabelTest,
                         ::testing::Values(LabelCase{"upper left", platform::GuiAlignment::UpperLeft, 0, 0},
                                           LabelCase{"upper right", platform::GuiAlignment::UpperRight, 1, 0},
                                           LabelCase{"lower left", platform::GuiAlignment::LowerLeft, 0, 1},
                                           LabelCase{"lower right", platform::GuiAlignment::LowerRight, 1, 1}));

TEST_F(GuiTest, LongTextWrapsAndIsClippedToTheRectangle) {
  const Rect r{100, 400, 160, 60};
  layer->AddPanel([&](platform::Gui& gui) {
    gui.Label(r, "a long line of words that cannot fit in one row", 24, {1, 0, 0, 1});
  });
  engine->Step();
  auto px = engine.Read();
  int rows = 0, outside = 0;
  // The scanned area reaches beyond the rectangle on all sides, so text spilling out in any
  // direction is counted as outside.
  for (int y = 380; y < 500; ++y) {
    bool ink = false;
    for (int x = 80; x < 400; ++x) {
      const std::uint8_t* p = px.At(x, y);
      if (p[0] > 150 && p[1] < 100 && p[2] < 100) {
        ink = true;
        if (!r.Contains(static_cast<float>(x), static_cast<float>(y))) ++outside;
      }
    }
    // Adds one for a pixel row with any red in it, so this counts pixel rows and not lines of
    // text.
    rows += ink;
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(rows, 22);  // more than one line: a line of 24-pixel text inks about 17 rows
}

}  // namespace
