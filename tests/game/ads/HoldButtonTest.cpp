/*
 * Drives a HoldButton with hand-made pointer events and counted frames, and watches its two events
 * and the width of its fill. The constructor builds a canvas with one button that needs a
 * one-second hold and hooks a counter to each event. Pointer hands events straight to the button,
 * so no hit testing is involved.
 */
#include "game/ads/HoldButton.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/scene/Transform.h"
#include "tests/game/ads/MediationFixture.h"

using namespace game;
using platform::PointerEvent;
using platform::PointerEventKind;

namespace {

class HoldButtonTest : public ::testing::Test {
 protected:
  HoldButtonTest() {
    game::RegisterGameTypes();
    engine.WriteScene("S",
                      ads_test::SceneOf(
                          {R"({ "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "RectTransform" } ],
        "children": [ { "name": "Hold", "components": [ { "type": "RectTransform", "size": [200, 200] }, { "type": "Image" },
            { "type": "HoldButton", "holdSeconds": 1, "fill": {"ref": "fill"} } ],
          "children": [ { "id": "fill", "name": "Fill", "components": [ { "type": "RectTransform" } ] } ] } ] })"}));
    EXPECT_TRUE(engine->Scenes().LoadNow("S"));
    // The first frame runs before the listeners are added and before a test sends its first event.
    engine->Step();
    hold = platform::SceneObject::Find("Hold").GetComponent<HoldButton>();
    hold->onHeld.AddListener([this](const platform::Arg&) { ++held; });
    hold->onTooShort.AddListener([this](const platform::Arg&) { ++tooShort; });
  }
  void Pointer(PointerEventKind kind) {
    PointerEvent e;
    e.kind = kind;
    e.target = hold->Object();
    hold->OnPointer(e);
  }
  float FillScale() const { return platform::SceneObject::Find("Fill").GetTransform().LocalScale().x; }

  testing_support::TestEngine engine;
  HoldButton* hold = nullptr;
  int held = 0, tooShort = 0;
};

TEST_F(HoldButtonTest, ActsOnlyOnceHeldForItsTimeAndShowsTheProgress) {
  Pointer(PointerEventKind::Down);
  // Thirty frames fill half of the one-second hold, so a frame is about 1/60 s. The checks then
  // fall at 59 frames, just short, and at 61, just past.
  engine->RunFrames(30);
  EXPECT_NEAR(FillScale(), 0.5f, 0.02f);
  EXPECT_EQ(held, 0);
  engine->RunFrames(29);
  EXPECT_EQ(held, 0);
  engine->RunFrames(2);
  EXPECT_EQ(held, 1);
  engine->RunFrames(120);  // still down: once per press
  Pointer(PointerEventKind::Up);
  EXPECT_EQ(held, 1);
  EXPECT_EQ(tooShort, 0);
}

TEST_F(HoldButtonTest, LettingGoEarlyStartsOverAndSaysSo) {
  Pointer(PointerEventKind::Down);
  engine->RunFrames(45);
  Pointer(PointerEventKind::Up);
  EXPECT_EQ(tooShort, 1);
  EXPECT_FLOAT_EQ(FillScale(), 0);
  // A tap, as a child would give it, does nothing either; neither do the two together.
  Pointer(PointerEventKind::Down);
  // If time carried over between presses, 45 and 45 frames would pass the second. The count of
  // three comes from the two short holds and the tap.
  engine->RunFrames(45);
  Pointer(PointerEventKind::Up);
  Pointer(PointerEventKind::Down);
  Pointer(PointerEventKind::Up);
  engine->RunFrames(60);
  EXPECT_EQ(held, 0);
  EXPECT_EQ(tooShort, 3);
}

TEST_F(HoldButtonTest, NothingHappensWhileItIsNotInteractableOrHidden) {
  hold->interactable = false;
  Pointer(PointerEventKind::Down);
  // Ninety frames are one and a half times the hold, so a press that counted would have fired.
  engine->RunFrames(90);
  EXPECT_EQ(held, 0);
  hold->interactable = true;
  Pointer(PointerEventKind::Down);
  engine->RunFrames(30);
  // Hiding the button drops the press. Had it survived, the 30 frames before and the 60 after
  // would add up to 1.5 s and fire.
  hold->Object().SetActive(false);  // the pop-up closed under the finger
  hold->Object().SetActive(true);
  engine->RunFrames(60);
  EXPECT_EQ(held, 0);
  EXPECT_FLOAT_EQ(FillScale(), 0);
}

}  // namespace
