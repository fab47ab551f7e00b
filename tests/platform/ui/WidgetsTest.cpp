/*
 * Drives a button, a toggle, a scroll bar and an image fade inside a loaded scene and checks both
 * their state and the effects of their event bindings. Pointer input is queued and then handled by
 * stepping the engine, so each Send is a full frame. The bindings all call operations on the one
 * Probe in the scene, whose count and label show what was called. SetUp must write and load the
 * scene before that probe can be found.
 */
#include <gtest/gtest.h>

#include "platform/input/EventSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "platform/time/Time.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::RawPointer;
using platform::SceneObject;
using testing_support::Probe;

namespace {

// References go by id while the tests look objects up by name, so the toggle's graphic "tick" is
// the object named "Check". A binding with "arg" passes that fixed value, and one with "dynamic"
// passes the widget's new value.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "Go", "position": [-400, 0], "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ]} ] },
    { "id": "tick", "name": "Check", "position": [0, 200], "components": [ {"type": "RectTransform", "size": [100, 100]}, {"type": "Image"} ] },
    { "name": "Switch", "position": [0, 0], "components": [ {"type": "RectTransform", "size": [160, 160]}, {"type": "Image"},
        {"type": "Toggle", "graphic": {"ref": "tick"},
         "onValueChanged": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "changed"},
                             {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "dynamic": true} ]} ] },
    { "name": "Bar", "position": [0, -250], "components": [ {"type": "RectTransform", "size": [600, 60]}, {"type": "Image"},
        {"type": "Scrollbar", "size": 0.2, "handle": {"ref": "knob"},
         "onValueChanged": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "scrolled"} ]} ],
      "children": [ { "id": "knob", "name": "Knob", "components": [ {"type": "RectTransform", "size": [120, 60]}, {"type": "Image"} ] } ] },
    { "name": "Fader", "position": [400, 0], "components": [ {"type": "RectTransform", "size": [100, 100]}, {"type": "Image"} ] }
  ] } ] })";

class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    engine.WriteScene("W", kScene);
    // A failed ASSERT in SetUp makes the framework skip the test body, so log is not used while
    // still null.
    ASSERT_TRUE(engine->Scenes().LoadNow("W"));
    engine->Step();
    log = SceneObject::Find("Log").GetComponent<Probe>();
  }
  // Takes layout coordinates with the origin in the centre and y upwards, and turns them into
  // screen coordinates with y downwards. The bar at (0, -250) is therefore touched at (640, 610).
  void Send(RawPointer::Phase ph, float lx, float ly) {
    platform::EventSystem::Of(*engine).Queue({ph, 640 + lx, 360 - ly, true, 1});
    engine->Step();
  }
  // Press and release arrive in separate frames at the same spot, which makes a click.
  void Tap(float lx, float ly) {
    Send(RawPointer::Phase::Down, lx, ly);
    Send(RawPointer::Phase::Up, lx, ly);
  }
  testing_support::TestEngine engine;
  Probe* log = nullptr;
};

TEST_F(WidgetsTest, ButtonClicksOnlyWhileInteractableAndSqueezesWhilePressed) {
  auto* b = SceneObject::Find("Go").GetComponent<platform::Button>();
  Send(RawPointer::Phase::Down, -400, 0);
  EXPECT_TRUE(b->IsPressed());
  Send(RawPointer::Phase::Up, -400, 0);
  EXPECT_FALSE(b->IsPressed());
  // The binding adds 1 per click, so the count equals the number of clicks; it must stay at 1
  // after the tap on the disabled button.
  EXPECT_EQ(log->count, 1);
  b->interactable = false;
  Tap(-400, 0);
  EXPECT_EQ(log->count, 1);
}

TEST_F(WidgetsTest, ToggleFlipsShowsItsGraphicAndPassesItsValue) {
  SceneObject tick = SceneObject::Find("Canvas").FindChild("Check");
  EXPECT_FALSE(tick.ActiveSelf());  // off at start: the graphic hides
  Tap(0, 0);
  auto* t = SceneObject::Find("Switch").GetComponent<platform::Toggle>();
  EXPECT_TRUE(t->IsOn());
  EXPECT_TRUE(tick.ActiveSelf());
  // The toggle has two bindings: the label proves that the fixed one ran, and the count proves the
  // dynamic one.
  EXPECT_EQ(log->label, "changed");
  EXPECT_EQ(log->count, 1);  // the dynamic binding got true, as 1
  t->SetIsOnWithoutNotify(false);
  EXPECT_EQ(log->count, 1);
}

TEST_F(WidgetsTest, ScrollbarFollowsTheFingerAndPlacesItsHandle) {
  auto* bar = SceneObject::Find("Bar").GetComponent<platform::Scrollbar>();
  Send(RawPointer::Phase::Down, 0, -250);
  // The handle takes 120 of the 600 width, so its centre travels 480, from -240 to 240. A press at
  // 0 is halfway.
  EXPECT_NEAR(bar->Value(), 0.5f, 1e-3);
  EXPECT_EQ(log->label, "scrolled");
  platform::EventSystem::Of(*engine).QueueBeginDrag();
  // The bar ends at 300, so a finger at 400 has left it; the drag must still be followed, with the
  // value held at 1.
  Send(RawPointer::Phase::Move, 400, -250);  // past the right end
  EXPECT_FLOAT_EQ(bar->Value(), 1.0f);
  Send(RawPointer::Phase::Up, 400, -250);
  auto* knob = SceneObject::Find("Knob").GetComponent<platform::RectTransform>();
  EXPECT_NEAR(knob->AnchoredPosition().x, 240.0f, 1e-3);  // 600 wide, handle 120: ends at +240
}

TEST_F(WidgetsTest, CrossFadeRunsInRealTimeWhileGameTimeStandsStill) {
  auto* img = SceneObject::Find("Fader").GetComponent<platform::Image>();
  img->color = {0.2f, 0.4f, 0.6f, 1};
  // With game time stopped, only a fade on real time can move. The last argument of CrossFadeAlpha
  // chooses the clock: true for real time, false for game time.
  platform::Time::SetTimeScale(0);
  img->SetAlphaMultiplier(1);
  img->CrossFadeAlpha(0, 1.0f, true);
  engine->RunSeconds(0.5);
  // The tolerance of 0.02 is slightly more than one frame's change, which is 1/60 or about 0.017
  // for a fade of one second.
  EXPECT_NEAR(img->AlphaMultiplier(), 0.5f, 0.02f);
  engine->RunSeconds(0.6);
  // After 1.1 s in total the fade is over and must rest exactly at its target without running
  // below 0.
  EXPECT_FLOAT_EQ(img->AlphaMultiplier(), 0.0f);
  EXPECT_EQ(img->color, (platform::Color{0.2f, 0.4f, 0.6f, 1}));  // the colour is left alone
  img->CrossFadeAlpha(1, 1.0f, false);                            // game time: does not move while paused
  engine->RunSeconds(0.5);
  EXPECT_FLOAT_EQ(img->AlphaMultiplier(), 0.0f);
}

}  // namespace
