/*
 * Drives the event system with hand-made pointer and key samples and checks what reaches the UI.
 * Queued samples take effect in the next engine->Step(), so the pointer and key tests queue, step
 * and then look at the result. The scene's buttons and drag trigger call operations on one Probe,
 * log: clicks set its label and drag events add to its count. The label starts as "log", so an
 * unchanged label means that no button was clicked.
 */
#include "platform/input/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using platform::RawPointer;
using platform::SceneObject;
using testing_support::Probe;

namespace {

// A canvas with two overlapping buttons (B on top of A), a pass-through group over a
// third, a non-interactable group over a fourth, and a drag trigger.
const char* kScene = R"({ "objects": [
  { "name": "Main Camera", "position": [0, 0, -10], "components": [ {"type": "Camera"} ] },
  { "id": "log", "name": "Log", "components": [ {"type": "Probe", "label": "log"} ] },
  { "name": "Canvas", "components": [ {"type": "Canvas"}, {"type": "RectTransform"} ], "children": [
    { "name": "A", "position": [-300, 0], "components": [ {"type": "RectTransform", "size": [200, 200]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "A"} ]} ] },
    { "name": "B", "position": [-250, 0], "components": [ {"type": "RectTransform", "size": [200, 200]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "B"} ]} ] },
    { "name": "C", "position": [100, 0], "components": [ {"type": "RectTransform", "size": [150, 150]}, {"type": "Image"},
        {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "C"} ]} ] },
    { "name": "Glass", "position": [100, 0], "components": [ {"type": "RectTransform", "size": [300, 300]},
        {"type": "CanvasGroup", "blocksRaycasts": false} ], "children": [
        { "name": "GlassPane", "components": [ {"type": "RectTransform", "size": [300, 300]}, {"type": "Image"} ] } ] },
    { "name": "Locked", "position": [400, 200], "components": [ {"type": "RectTransform", "size": [150, 150]},
        {"type": "CanvasGroup", "interactable": false} ], "children": [
        { "name": "D", "components": [ {"type": "RectTransform", "size": [150, 150]}, {"type": "Image"},
          {"type": "Button", "onClick": [ {"target": {"ref": "log"}, "component": "Probe", "op": "SetLabel", "arg": "D"} ]} ] } ] },
    { "name": "Piece", "position": [400, -200], "components": [ {"type": "RectTransform", "size": [120, 120]}, {"type": "Image"},
        {"type": "EventTrigger",
         "onBeginDrag": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 100} ],
         "onDrag": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 1} ],
         "onEndDrag": [ {"target": {"ref": "log"}, "component": "Probe", "op": "Add", "arg": 10000} ] } ] }
  ] } ] })";

class EventSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The scene names the type "Probe", so it has to be registered before LoadNow can build the
    // Log object.
    testing_support::RegisterProbe();
    engine.WriteScene("Ui", kScene);
    ASSERT_TRUE(engine->Scenes().LoadNow("Ui"));
    engine->Step();
    log = SceneObject::Find("Log").GetComponent<Probe>();
  }
  // Layout point (centre origin, 720 high) to window pixels at 1280 x 720.
  static RawPointer At(RawPointer::Phase phase, float lx, float ly, bool touch = true) {
    // Layout y grows upwards and window y downwards, hence the minus: (400, -200) becomes pixel
    // (1040, 560). A touch carries finger 7, the mouse finger 0.
    return RawPointer{phase, 640 + lx, 360 - ly, touch, touch ? 7 : 0};
  }
  // Steps between press and release, so the two are handled in separate frames.
  void Tap(float lx, float ly, bool touch = true) {
    events().Queue(At(RawPointer::Phase::Down, lx, ly, touch));
    engine->Step();
    events().Queue(At(RawPointer::Phase::Up, lx, ly, touch));
    engine->Step();
  }
  platform::EventSystem& events() { return platform::EventSystem::Of(*engine); }
  testing_support::TestEngine engine;
  Probe* log = nullptr;
};

struct TapCase {
  const char* what;
  float x, y;
  bool touch;
  const char* expected;  // label set by the clicked button, or "log" for none
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in a second such base.
class TapTable : public EventSystemTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapTable, TheTopmostTouchTargetTakesTheTap) {
  Tap(GetParam().x, GetParam().y, GetParam().touch);
  EXPECT_EQ(log->label, GetParam().expected) << GetParam().what;
}

// A covers x from -400 to -200 and B from -350 to -150, so -380 hits A alone and -275 hits both. C
// spans 25 to 175 and lies wholly under GlassPane, whose group does not block raycasts. GlassPane
// ends at y 150, so nothing is at (0, 300).
INSTANTIATE_TEST_SUITE_P(
    Rows, TapTable,
    ::testing::Values(TapCase{"only A", -380, 0, true, "A"}, TapCase{"overlap: B is drawn later", -275, 0, true, "B"},
                      TapCase{"mouse works the same", -275, 0, false, "B"},
                      TapCase{"through a group that lets touches pass", 100, 0, true, "C"},
                      TapCase{"a non-interactable group disables its button", 400, 200, true, "log"},
                      TapCase{"empty space", 0, 300, true, "log"}));

// A click needs the release on the pressed button as well; the press on A alone must leave the
// label as it was.
TEST_F(EventSystemTest, ReleasingAwayFromTheButtonIsNoClick) {
  events().Queue(At(RawPointer::Phase::Down, -380, 0));
  engine->Step();
  events().Queue(At(RawPointer::Phase::Up, 0, 300));
  engine->Step();
  EXPECT_EQ(log->label, "log");
}

TEST_F(EventSystemTest, DragBeginsAfterTheThresholdAndStaysWithItsObject) {
  events().Queue(At(RawPointer::Phase::Down, 400, -200));
  engine->Step();
  events().Queue(At(RawPointer::Phase::Move, 403, -200));  // under the threshold
  engine->Step();
  EXPECT_EQ(log->count, 0);
  // Both moves wait for one step but are handled one by one: the first passes the threshold and
  // gives the begin (100) and a drag (1), the second another drag (1), which makes 102.
  events().Queue(At(RawPointer::Phase::Move, 420, -200));
  events().Queue(At(RawPointer::Phase::Move, -300, 0));  // over button A: still the piece's drag
  engine->Step();
  EXPECT_EQ(log->count, 102);
  // The release is over A, yet it goes to Piece, whose onEndDrag adds 10000.
  events().Queue(At(RawPointer::Phase::Up, -300, 0));
  engine->Step();
  EXPECT_EQ(log->count, 10102);
  EXPECT_EQ(log->label, "log");  // a drag is never a click
}

TEST_F(EventSystemTest, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  events().Queue(At(RawPointer::Phase::Down, 400, -200));
  RawPointer other = At(RawPointer::Phase::Down, -380, 0);
  // Finger 8 presses and releases on A while finger 7 holds Piece, all within one step. Taken as a
  // pointer of its own, it would click A and change the label.
  other.finger = 8;
  events().Queue(other);
  other.phase = RawPointer::Phase::Up;
  events().Queue(other);
  engine->Step();
  EXPECT_EQ(log->label, "log");
  // The release of finger 8 must not end the press of finger 7, which is still down.
  EXPECT_TRUE(events().Pressed());
}

TEST_F(EventSystemTest, ScreenPointsBecomeWorldPointsOnTheCanvasPlane) {
  platform::Camera* cam = platform::Camera::Main();
  ASSERT_NE(cam, nullptr);
  // Unlike in At, y counts upwards here, so 360 + 144 gives +2. The depth of 100 is measured from
  // the camera at z -10, which gives 90.
  platform::Vec3 w = cam->ScreenToWorldPoint({640 + 72, 360 + 144, 100});
  EXPECT_NEAR(w.x, 1.0f, 1e-4);  // 72 pixels at 720 high are one world unit
  EXPECT_NEAR(w.y, 2.0f, 1e-4);
  EXPECT_NEAR(w.z, 90.0f, 1e-4);
  SceneObject a = SceneObject::Find("A");
  // The canvas lies on that same plane, so the layout x of -300 becomes about -4.17 world units.
  EXPECT_NEAR(a.GetTransform().Position().x, -300.0f / 72.0f, 1e-4);
  EXPECT_NEAR(a.GetTransform().Position().z, 90.0f, 1e-4);
}

TEST_F(EventSystemTest, TheBackKeyWentDownOnlyInItsFrame) {
  events().QueueKey(platform::KeyCode::Back, true);
  engine->Step();
  EXPECT_TRUE(events().KeyDown(platform::Input::kBackKey));
  // No release was queued, so the key is still held; KeyDown reports the press itself and not the
  // held state.
  engine->Step();
  EXPECT_FALSE(events().KeyDown(platform::KeyCode::Back));
}

}  // namespace
