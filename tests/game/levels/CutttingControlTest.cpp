// The cutting, ironing and stitching of the real sewing scene, played through touches.
#include "game/levels/CutttingControl.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/media/AudioSource.h"
#include "platform/media/Tweens.h"
#include "tests/support/SewingScene.h"

using namespace game;
using platform::Vec3;

namespace {

class CutttingControlTest : public testing_support::SewingScene {
 protected:
  static CutttingControl& Control() { return Get<CutttingControl>("Sewing"); }
  // Where a strip lies at first: 240 units out from the cloth's centre on its side.
  static Vec3 StripHome(int side) {
    // Sides 0 to 3 lie at +x, +y, -x and -y, the order in which they are cut.
    const float d[4][2] = {{240, 0}, {0, 240}, {-240, 0}, {0, -240}};
    return {d[side][0], d[side][1], 0};
  }
};

// Goes round the four sides, looking once while the animation runs and once after it. The scissors
// are hidden during the animation and return for the next side.
TEST_F(CutttingControlTest, EachCutRunsItsAnimationThenMovesTheStripAwayAndMarksTheNextSide) {
  ASSERT_TRUE(Play(Choose(1)));
  for (int side = 0; side < 4; ++side) {
    const std::string s = std::to_string(side);
    ASSERT_TRUE(Active("CutArrow" + s)) << side;
    ASSERT_TRUE(Play("drag Canvas/Table/0 to CutArrow" + s + "\n"));
    EXPECT_FALSE(Active("Canvas/Table/0")) << side;
    EXPECT_TRUE(Active("CutAnim" + s)) << side;
    EXPECT_FALSE(Active("CutArrow" + s)) << side;
    EXPECT_EQ(Get<platform::AudioSource>("SoundPlayer/Particle1").clip.Name(), "sfx_snip");
    // The side is counted when its animation ends, so the number has not moved yet.
    EXPECT_EQ(Control().lineCount, side);

    ASSERT_TRUE(Play("wait 2.1\n"));
    EXPECT_TRUE(Active("Canvas/Table/0")) << side;
    EXPECT_FALSE(Active("CutAnim" + s)) << side;
    // Moves the strip 10 units further out on its own axis: 240 becomes 250 and -240 becomes -250,
    // while the 0 stays 0.
    Vec3 home = StripHome(side), away = home + home * (10.0f / 240.0f);
    EXPECT_EQ(LocalPos("Strip" + s), away) << side;
    // Below 1 is all that can be asked so soon, as the fade has only begun; the last strip is
    // checked at 0 further down.
    EXPECT_LT(Get<platform::Image>("Strip" + s).AlphaMultiplier(), 1.0f) << side;
    // After side 3 there is no next arrow, and the count goes back to 0 instead of 4.
    if (side < 3) {
      EXPECT_EQ(Control().lineCount, side + 1);
      EXPECT_TRUE(Active("CutArrow" + std::to_string(side + 1)));
    }
  }
  // After the fourth cut: the count wraps, the outline and scissors go, the iron comes.
  EXPECT_EQ(Control().lineCount, 0);
  for (int side = 0; side < 4; ++side) EXPECT_FALSE(Active("CutArrow" + std::to_string(side)));
  EXPECT_FALSE(Active("Outline"));
  EXPECT_TRUE(Active("Canvas/Table/1"));
  // Leaves time for the scissors to shrink away and the iron to grow, about a second.
  ASSERT_TRUE(Play("wait 1.1\n"));
  EXPECT_EQ(Scale("Canvas/Table/0"), Vec3(0, 0, 0));
  EXPECT_EQ(Scale("Canvas/Table/1"), Vec3(1, 1, 1));
  EXPECT_FLOAT_EQ(Get<platform::Image>("Strip3").AlphaMultiplier(), 0.0f);
}

struct Drop {
  float units;  // from the arrow, straight out from the cloth
  bool cuts;
};
// Lets gtest print a failing case by its distance instead of as raw bytes.
void PrintTo(const Drop& d, std::ostream* os) { *os << d.units << " units"; }

class CutDropTest : public CutttingControlTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(CutDropTest, OnlyADropCloserThanThreeUnitsToTheArrowCuts) {
  ASSERT_TRUE(Play(Choose(0)));
  Vec3 scissors = Pos("Canvas/Table/0"), arrow = Pos("CutArrow0");
  // The drag is given as an offset from the scissors, so this aims at a point the given number of
  // units to the right of the arrow. Side 0 faces right, which makes that straight out from the
  // cloth.
  Vec3 to = arrow + Vec3{GetParam().units, 0, 0} - scissors;
  ASSERT_TRUE(Play("drag Canvas/Table/0 by " + std::to_string(to.x) + "," + std::to_string(to.y) + "\n"));

  // The offset passes through text with six decimals, hence a tolerance and no exact match.
  EXPECT_NEAR(Control().dist, GetParam().units, 1e-3);
  EXPECT_EQ(Active("CutAnim0"), GetParam().cuts);
  EXPECT_EQ(Active("Canvas/Table/0"), !GetParam().cuts);
  EXPECT_NEAR(Vec3::Distance(Pos("Canvas/Table/0"), scissors), 0, 1e-4) << "the scissors go back where they were";
  ASSERT_TRUE(Play("wait 2.5\n"));
  // The wait outlasts a cut, so a missed drop is also shown to start nothing late: the count stays
  // 0, the arrow stays and the strip remains at 240.
  EXPECT_EQ(Control().lineCount, GetParam().cuts ? 1 : 0);
  EXPECT_EQ(Active("CutArrow0"), !GetParam().cuts);
  EXPECT_EQ(LocalPos("Strip0").x, GetParam().cuts ? 250.0f : 240.0f);
  EXPECT_EQ(Active("CutArrow1"), GetParam().cuts);
}

// 2.9 and 3.05 lie close on either side of the limit of 3; exactly 3 is left out because rounding
// could tip it either way.
INSTANTIATE_TEST_SUITE_P(Distances, CutDropTest,
                         ::testing::Values(Drop{2.9f, true}, Drop{3.05f, false}, Drop{6.0f, false}));

TEST_F(CutttingControlTest, PickingUpAToolHidesTheRunningHintAtOnce) {
  ASSERT_TRUE(Play(Choose(2)));
  ASSERT_TRUE(Active("Hand"));
  ASSERT_TRUE(platform::Tweens::IsTweening(Obj("Hand")));
  // A single small move, far from any arrow, so the hint must go because of the pick-up and not
  // because of a cut. Its tween has to stop too, or it would go on moving a hidden hand.
  ASSERT_TRUE(Play("drag Canvas/Table/0 by 0.5,0.5 steps 1\n"));
  EXPECT_FALSE(Active("Hand"));
  EXPECT_FALSE(platform::Tweens::IsTweening(Obj("Hand")));
}

TEST_F(CutttingControlTest, ShrinkingScissorsCannotStartTheCuttingOver) {
  // Right after the fourth cut the scissors still shrink away for a second; a drop
  // at the first side's (hidden) arrow must not cut it a second time.
  ASSERT_TRUE(Play(Choose(0) + Cut(0) + Cut(1) + Cut(2) + "drag Canvas/Table/0 to CutArrow3\nwait 2.05\n"));
  ASSERT_EQ(Control().lineCount, 0);
  // Confirms that the scissors are still large enough to be dragged; if the timing shifted, the
  // check below would pass for the wrong reason.
  ASSERT_GT(Scale("Canvas/Table/0").x, 0.5f);
  ASSERT_TRUE(Play("drag Canvas/Table/0 to CutArrow0 steps 3\n"));
  EXPECT_FALSE(Active("CutAnim0"));
  ASSERT_TRUE(Play("wait 2.5\n"));
  EXPECT_EQ(Control().lineCount, 0);
  // 250 is where the first cut left the strip; a second cut would have pushed it further.
  EXPECT_EQ(LocalPos("Strip0").x, 250.0f);
  EXPECT_FALSE(Active("CutArrow1"));
}

TEST_F(CutttingControlTest, TheLevelFinishesWithTheFirstStitchArrowAuthoredInactiveLikeItsSiblings) {
  ASSERT_TRUE(Play("start Sewing\n"));
  Obj("StitchArrow0").SetActive(false);
  // The opening is written out here because the arrow has to be switched off between the start of
  // the scene and the first tap.
  ASSERT_TRUE(Play("wait 0.35\ntap Swatch1\nwait 2.4\n" + CutAll() + Iron() + PinAll() + Stitch(0)));
  EXPECT_EQ(Control().lineCount, 1) << "the first stitch counts";
  ASSERT_TRUE(Play(Stitch(1) + Stitch(2) + StuffAll() + Stitch(3)));
  EXPECT_TRUE(Active("Pillow"));
  EXPECT_TRUE(Active("NextButtons"));
}

TEST_F(CutttingControlTest, ADropWhileASideIsBeingFinishedOrAfterTheLastSideCountsNothing) {
  ASSERT_TRUE(Play(UpToStitching(0) + Stitch(0) + Stitch(1) + Stitch(2) + StuffAll() +
                   "drag Canvas/Table/2 to StitchArrow3 steps 2\nwait 0.5\n"));
  // The needle is back in view at once if a scene shows it during the animation: the
  // controller still knows a side is being finished.
  Obj("Canvas/Table/2").SetActive(true);
  // 0.5 s + 1.6 s = 2.1 s after the first drop, so that side is finished by now while the second
  // drop has come in the middle of its animation.
  ASSERT_TRUE(Play("drag Canvas/Table/2 to StitchArrow3 steps 2\nwait 1.6\n"));
  EXPECT_EQ(Control().lineCount, 0);
  EXPECT_TRUE(Active("NextButtons"));
  // All four sides stitched: a drop at the first side's arrow starts nothing again.
  ASSERT_TRUE(Play("drag Canvas/Table/2 to StitchArrow0 steps 2\nwait 2.1\n"));
  EXPECT_EQ(Control().lineCount, 0);
  EXPECT_FALSE(Active("StitchAnim0"));
}

// Tests the edge of the ironing bar: stroke 200 leaves it a hair under full and stroke 201 fills
// it. Adding up kIronStep decides this, so changing the step moves every stroke number used in the
// ironing tests.
TEST_F(CutttingControlTest, TwoHundredIronStrokesLeaveTheBarJustShortAndTheNextOneCompletes) {
  ASSERT_TRUE(Play(Choose(1) + CutAll()));
  // rub: one move onto the cloth and then 199 more, 200 drag events in reach.
  ASSERT_TRUE(Play("rub Canvas/Table/1 on Case events 199\n"));
  auto& c = Control();
  EXPECT_LT(c.sclVal, 1.0f);
  EXPECT_GT(c.sclVal, 0.999f);
  EXPECT_FALSE(c.isHide);
  EXPECT_TRUE(Active("Loader"));
  // The bar's width is sclVal itself, with no scaling in between.
  EXPECT_FLOAT_EQ(Scale("Bar").x, c.sclVal);
  EXPECT_NEAR(GroupAlpha("Wrinkles"), 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 0.0f);

  // "events 0" still makes the one move onto the cloth, which is stroke 201.
  ASSERT_TRUE(Play("rub Canvas/Table/1 on Case events 0\n"));
  EXPECT_TRUE(c.isHide);
  EXPECT_GE(c.sclVal, 1.0f);
  EXPECT_FALSE(Active("Loader"));
  // The bar goes back to 0 although sclVal stays at 1 or above, so the two no longer match once
  // ironing is done.
  EXPECT_EQ(Scale("Bar").x, 0.0f);
  EXPECT_FALSE(Active("Canvas/Table/1"));
  EXPECT_FALSE(Active("Wrinkles"));
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 1.0f);
  EXPECT_TRUE(Get<platform::CanvasGroup>("PinPanel").blocksRaycasts);
  EXPECT_TRUE(Active("Hand"));
}

TEST_F(CutttingControlTest, IroningFinishesOnceAndTheBarStaysAwayWhileTheSameDragGoesOn) {
  ASSERT_TRUE(Play(Choose(1) + CutAll() + "rub Canvas/Table/1 on Case events 260\n"));
  auto& c = Control();
  float completed = 0;
  // Adds the step 201 times, as the strokes do, instead of multiplying, so that float rounding
  // builds up the same way.
  for (int i = 0; i < 201; ++i) completed += CutttingControl::kIronStep;
  EXPECT_TRUE(c.isHide);
  EXPECT_FLOAT_EQ(c.sclVal, completed) << "strokes after the end add nothing";
  EXPECT_FALSE(Active("Loader"));
  EXPECT_EQ(Scale("Bar").x, 0.0f);
  EXPECT_FLOAT_EQ(GroupAlpha("PinPanel"), 1.0f);
}

TEST_F(CutttingControlTest, IronStrokesAwayFromTheClothChangeNothing) {
  // Rubs the iron where it already lies, so the drag events do arrive but dist stays at kIronReach
  // or more.
  ASSERT_TRUE(Play(Choose(1) + CutAll() + "rub Canvas/Table/1 on Canvas/Table/1 events 40\n"));
  EXPECT_GE(Control().dist, CutttingControl::kIronReach);
  EXPECT_EQ(Control().sclVal, 0.0f);
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FLOAT_EQ(GroupAlpha("Wrinkles"), 1.0f);
  EXPECT_TRUE(Active("Canvas/Table/1"));
}

// Stitches three sides and checks before each one that the fill panel is still closed. It must
// open when the count reaches 3, ahead of the last side, because the pillow is filled through the
// gap that side leaves.
TEST_F(CutttingControlTest, TheFillPanelOpensAfterTheThirdStitchOnly) {
  ASSERT_TRUE(Play(UpToStitching()));
  auto& c = Control();
  ASSERT_EQ(c.lineCount, 0) << "the first stitch is side 0, where the hint points";
  for (int side = 0; side < 3; ++side) {
    EXPECT_FLOAT_EQ(GroupAlpha("FillPanel"), 0.0f) << side;
    EXPECT_FALSE(c.isFilled);
    ASSERT_TRUE(Play("drag Canvas/Table/2 to StitchArrow" + std::to_string(side) + "\n"));
    EXPECT_TRUE(Active("StitchAnim" + std::to_string(side)));
    EXPECT_TRUE(Active("Seam" + std::to_string(side)));
    ASSERT_TRUE(Play("wait 2.1\n"));
    EXPECT_FALSE(Active("StitchAnim" + std::to_string(side)));
    EXPECT_EQ(c.lineCount, side + 1);
  }
  EXPECT_TRUE(c.isFilled);
  EXPECT_FLOAT_EQ(GroupAlpha("FillPanel"), 1.0f);
  EXPECT_TRUE(Active("StitchArrow3")) << "the last stitch arrow waits beneath the open panel";
  EXPECT_TRUE(Active("Seam0"));
  EXPECT_FALSE(Active("Pillow"));
}

// One game mode with the Next button it shows, the one it keeps hidden and the scene its button
// leads to.
struct Ending {
  const char* mode;
  const char* shown;
  const char* hidden;
  const char* leadsTo;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.mode; }

class EndingTest : public CutttingControlTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(EndingTest, TheFourthStitchFinishesThePillowAndTheModesNextButtonLeadsOn) {
  // Set before the level starts, since the mode decides which button appears at the end.
  CommonManager::GameMode = GetParam().mode;
  // The last wait lets the needle finish shrinking; its scale is compared with exact zero below.
  ASSERT_TRUE(Play(UpToStitching(3) + Stitch(0) + Stitch(1) + Stitch(2) + StuffAll() + Stitch(3) + "wait 1.1\n"));
  auto& c = Control();
  EXPECT_EQ(c.lineCount, 0);
  EXPECT_TRUE(c.isFilled);
  EXPECT_FALSE(Active("Work"));
  EXPECT_FALSE(Active("Pins"));
  EXPECT_TRUE(Active("Pillow"));
  // The 3 is the swatch chosen at the start, carried through to the finished pillow.
  EXPECT_EQ(SpriteOf("Pillow"), "sew_pillow_3");
  EXPECT_EQ(Scale("Canvas/Table/2"), Vec3(0, 0, 0)) << "the needle has shrunk away";
  EXPECT_FLOAT_EQ(GroupAlpha("FillPanel"), 0.0f);
  EXPECT_TRUE(Active("NextButtons"));
  EXPECT_TRUE(Active(std::string("NextButtons/") + GetParam().shown));
  EXPECT_FALSE(Active(std::string("NextButtons/") + GetParam().hidden));
  // The scene is checked 0.5 s after the tap, because the button changes scene after a short
  // pause.
  std::string after = std::string("expect scene ") + GetParam().leadsTo + "\n";
  ASSERT_TRUE(Play(std::string("tap NextButtons/") + GetParam().shown + "\nwait 0.5\n" + after));
}

INSTANTIATE_TEST_SUITE_P(Modes, EndingTest,
                         ::testing::Values(Ending{"Story", "Story", "Level", "Decorate"},
                                           Ending{"Level", "Level", "Story", "Modes"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
