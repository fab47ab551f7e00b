/*
 * Runs a small clock scene against a set time and checks the angle of its second hand. The clock
 * is set before the scene loads, so the first step already reads second 45, and at 6 degrees a
 * second the hand stands at 45 x 6 = 270.
 */
#include "game/core/ColorChange.h"

#include <gtest/gtest.h>

#include "game/RegisterGameTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::SceneObject;

namespace {

class ColorChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::RegisterGameTypes();
    engine->Clock().Set({2026, 12, 24, 12, 0, 45});
    // The hour hand starts at 30 degrees, not at 0, so that a reset to zero would be noticed.
    engine.WriteScene("Clock", R"({ "objects": [
      { "id": "s", "name": "Second" }, { "id": "h", "name": "Hour", "rotation": [0, 0, 30] },
      { "name": "Clock", "components": [ {"type": "ColorChange", "secImg": {"ref": "s"}, "hourImg": {"ref": "h"}} ] } ] })");
    ASSERT_TRUE(engine->Scenes().LoadNow("Clock"));
    engine->Step();
  }
  static float SecondAngle() { return SceneObject::Find("Second").GetTransform().EulerAngles().z; }
  testing_support::TestEngine engine;
};

TEST_F(ColorChangeTest, TheSecondHandPointsAtTheCurrentSecondFromTheFirstFrame) {
  EXPECT_NEAR(SecondAngle(), 270, 1e-3);
  EXPECT_EQ(SceneObject::Find("Clock").GetComponent<ColorChange>()->sec, 45);
  EXPECT_NEAR(SceneObject::Find("Hour").GetTransform().EulerAngles().z, 30, 1e-3);  // never moved
}

TEST_F(ColorChangeTest, TheHandJumpsOnceASecondRatherThanSweeping) {
  engine->Clock().Set({2026, 12, 24, 12, 1, 0});
  engine->RunFrames(30);  // half a second: no tick yet
  EXPECT_NEAR(SecondAngle(), 270, 1e-3);
  // 30 + 31 = 61 frames at 60 a second, one more than a full second, so the tick has surely come.
  engine->RunFrames(31);
  EXPECT_NEAR(SecondAngle(), 0, 1e-3);
}

}  // namespace
