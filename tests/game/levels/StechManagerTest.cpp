// The cloth choice that opens the real sewing scene.
#include "game/levels/StechManager.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/settings/StoredSettings.h"
#include "tests/support/SewingScene.h"

using namespace game;
using platform::Vec3;

namespace {

// Each run takes one pattern number, which serves at once as the swatch to tap, the value expected
// in the settings and part of the sprite names.
class StechManagerTest : public testing_support::SewingScene, public ::testing::WithParamInterface<int> {};

TEST_P(StechManagerTest, AChoiceIsStoredAndDressesEveryClothOfTheTable) {
  const int n = GetParam();
  const std::string p = std::to_string(n);
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\ntap Swatch" + p + "\n"));
  // The fallback -1 is no pattern number, so a choice that was never stored fails here even for
  // pattern 0.
  EXPECT_EQ(platform::StoredSettings::GetInt("PillowId", -1), n);
  EXPECT_EQ(Get<StechManager>("Sewing").pillowId, n);
  // Looks at the last log line only, so anything logged after the choice within this script would
  // make the check fail.
  EXPECT_EQ(platform::Log::Lines().back(), p);
  EXPECT_EQ(SpriteOf("Cloth"), "sew_cloth_" + p);
  EXPECT_EQ(SpriteOf("Case"), "sew_flat_" + p);
  EXPECT_EQ(SpriteOf("Pillow"), "sew_pillow_" + p);
  // Pattern n takes strips 4n .. 4n+3, one per side.
  for (int side = 0; side < 4; ++side)
    EXPECT_EQ(SpriteOf("Strip" + std::to_string(side)), "sew_strip_" + p + "_" + std::to_string(side));
  EXPECT_EQ(Get<platform::RectTransform>("Cloth").SizeDelta(), platform::Vec2(520, 520));
  EXPECT_EQ(Get<platform::RectTransform>("Strip1").SizeDelta(), platform::Vec2(520, 40));
}

INSTANTIATE_TEST_SUITE_P(Patterns, StechManagerTest, ::testing::Values(0, 1, 2, 3));

class StechManagerFlowTest : public testing_support::SewingScene {};

TEST_F(StechManagerFlowTest, OnlyTheFirstTapCounts) {
  // Swatch0 is tapped with no wait after Swatch2, and Swatch3 a tenth of a second later, so both
  // an immediate second tap and a later one must leave pattern 2 in place.
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\ntap Swatch2\ntap Swatch0\nwait 0.1\ntap Swatch3\n"));
  EXPECT_EQ(platform::StoredSettings::GetInt("PillowId", -1), 2);
  EXPECT_EQ(SpriteOf("Cloth"), "sew_cloth_2");
  EXPECT_FALSE(Get<platform::CanvasGroup>("ChoicePanel").interactable);
  EXPECT_FALSE(Get<platform::CanvasGroup>("ChoicePanel").blocksRaycasts);
}

TEST_F(StechManagerFlowTest, TheTableComesAfterAThirdOfASecondAndTheScissorsTwoSecondsLater) {
  ASSERT_TRUE(Play("start Sewing\nwait 0.5\n"));
  EXPECT_TRUE(Active("ChoicePanel"));
  EXPECT_FALSE(Active("Table"));
  // The waits add up from the tap: the table is still hidden at 0.25 s, active at 0.35 s and
  // settled at 1.45 s, and the cutting stage shows at 2.3 s. Changing one wait shifts the checks
  // after it.
  ASSERT_TRUE(Play("tap Swatch1\nwait 0.25\n"));
  EXPECT_FALSE(Active("Table"));
  ASSERT_TRUE(Play("wait 0.1\n"));
  EXPECT_TRUE(Active("Table"));
  ASSERT_TRUE(Play("wait 1.1\n"));
  EXPECT_EQ(Scale("Table"), Vec3(0.86f, 0.86f, 0.86f)) << "the table settles at 0.86 of its size";
  EXPECT_EQ(Scale("ChoicePanel"), Vec3(0, 0, 0));
  EXPECT_FALSE(Active("Canvas/Table/0"));
  EXPECT_FALSE(Active("Outline"));
  ASSERT_TRUE(Play("wait 0.85\n"));  // 2.3 s after the tap
  EXPECT_TRUE(Active("Canvas/Table/0"));
  EXPECT_TRUE(Active("Outline"));
  EXPECT_TRUE(Active("CutArrow0"));
  EXPECT_TRUE(Active("Hand"));
  EXPECT_FALSE(Active("Cloth")) << "the uncut cloth gave way to the case and its strips";
}

}  // namespace
