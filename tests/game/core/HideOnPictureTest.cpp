// The filling stage of the real sewing scene draws one pillow: once the first fill
// picture shows, the flat case, its straight seams and the pins are out of sight.
#include "game/core/HideOnPicture.h"

#include "tests/support/SewingScene.h"

using namespace game;

namespace {

class HideOnPictureTest : public testing_support::SewingScene {};

TEST_F(HideOnPictureTest, TheFirstFillPictureHidesTheFlatCaseItsSeamsAndThePins) {
  ASSERT_TRUE(Play(UpToStitching(1) + Stitch(0) + Stitch(1) + Stitch(2) + Stuff(8) + Stuff(7)));
  // Two pieces in, the pillow is still the flat case with its seams and pins.
  EXPECT_FLOAT_EQ(GroupAlpha("Flat"), 1.0f);
  EXPECT_FLOAT_EQ(GroupAlpha("PinsCover"), 1.0f);
  EXPECT_TRUE(Active("Seam0"));

  ASSERT_TRUE(Play(Stuff(6) + "wait 0.05\n"));
  EXPECT_EQ(SpriteOf("Filling"), "sew_fill_1_0");
  EXPECT_FLOAT_EQ(GroupAlpha("Flat"), 0.0f);
  EXPECT_FLOAT_EQ(GroupAlpha("PinsCover"), 0.0f);
  // Out of sight, not gone: the level still finds and drives what lies in them.
  EXPECT_TRUE(Active("Case"));
  EXPECT_TRUE(Active("Pins"));
}

TEST_F(HideOnPictureTest, TheLastStitchAfterTheFillingAddsNoStraightSeamOnThePuffyPillow) {
  ASSERT_TRUE(Play(UpToStitching(0) + Stitch(0) + Stitch(1) + Stitch(2) + StuffAll() +
                   "drag Canvas/Table/2 to StitchArrow3 steps 2\nwait 0.5\n"));
  EXPECT_TRUE(Active("Seam3")) << "the level shows its stitch line";
  EXPECT_FLOAT_EQ(GroupAlpha("Flat"), 0.0f) << "inside the hidden case";
  ASSERT_TRUE(Play("wait 1.6\n"));
  EXPECT_TRUE(Active("Pillow"));
}

TEST_F(HideOnPictureTest, WithoutANewPictureNothingIsHidden) {
  ASSERT_TRUE(Play(Choose(2) + CutAll() + Iron() + "wait 1\n"));
  EXPECT_FALSE(Get<HideOnPicture>("Filling").isDone);
  EXPECT_FLOAT_EQ(GroupAlpha("Flat"), 1.0f);
}

}  // namespace
