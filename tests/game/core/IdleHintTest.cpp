// The hint hand comes back: after 4 s of game time without a touch it shows the next thing
// to do, the next touch hides it, and it comes back again.
#include "game/core/IdleHint.h"

#include <cmath>
#include <string>

#include "tests/support/SewingScene.h"

namespace {

class IdleHintTest : public testing_support::SewingScene {
 protected:
  static bool HandShown() { return platform::SceneObject::Find("Hand").operator bool(); }
  static float Dist(const platform::Vec3& a, const platform::Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(IdleHintTest, ComesBackAfterFourSecondsGoesWithATouchAndComesBackAgain) {
  ASSERT_TRUE(Play(Choose(1) + Cut(0) + "wait 1.8\n"));  // 3.9 s after the drop
  EXPECT_FALSE(HandShown());
  ASSERT_TRUE(Play("wait 0.2\n"));
  ASSERT_TRUE(HandShown());
  // From the scissors towards the arrow of the side to cut now.
  EXPECT_LT(Dist(Pos("Hand"), Pos("Canvas/Table/0")), Dist(Pos("Hand"), Pos("CutArrow1")));
  ASSERT_TRUE(Play("wait 1\n"));
  EXPECT_LT(Dist(Pos("Hand"), Pos("CutArrow1")), Dist(Pos("Hand"), Pos("Canvas/Table/0")));

  ASSERT_TRUE(Play("tap Swatch0\n"));
  EXPECT_FALSE(HandShown()) << "a touch anywhere hides it";
  ASSERT_TRUE(Play("wait 3.8\n"));
  EXPECT_FALSE(HandShown());
  ASSERT_TRUE(Play("wait 0.3\n"));
  EXPECT_TRUE(HandShown());
}

enum class Stage { Choice, Ironing, Pinning, Stitching, Filling };

struct StepCase {
  const char* name;
  Stage stage;
  const char* from;
  const char* to;
};

class IdleHintStepTest : public IdleHintTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  static std::string UpTo(Stage stage) {
    switch (stage) {
      case Stage::Choice:
        return "start Sewing\nwait 0.35\n";
      case Stage::Ironing:
        return Choose(0) + CutAll();
      case Stage::Pinning:
        return Choose(0) + CutAll() + Iron() + Pin(0, 0);
      case Stage::Stitching:
        return UpToStitching(0) + Stitch(0);
      case Stage::Filling:
        return UpToStitching(0) + Stitch(0) + Stitch(1) + Stitch(2) + Stuff(8);
    }
    return {};
  }
};

TEST_P(IdleHintStepTest, PointsFromTheToolOfTheStepToItsTarget) {
  // A touch on an empty spot first, so that only the idle hint can show the hand.
  ASSERT_TRUE(Play(UpTo(GetParam().stage) + "tap at 640,700\nwait 4.1\n"));
  ASSERT_TRUE(HandShown());
  const auto from = Pos(GetParam().from), to = Pos(GetParam().to);
  EXPECT_LT(Dist(Pos("Hand"), from), Dist(from, to) * 0.2f) << "starts at the tool";
}

INSTANTIATE_TEST_SUITE_P(Steps, IdleHintStepTest,
                         ::testing::Values(StepCase{"Choice", Stage::Choice, "Swatch0", "Swatch3"},
                                           StepCase{"Ironing", Stage::Ironing, "Canvas/Table/1", "Case"},
                                           StepCase{"Pinning", Stage::Pinning, "0-1", "Slot0-1"},
                                           StepCase{"Stitching", Stage::Stitching, "Canvas/Table/2", "StitchArrow1"},
                                           StepCase{"Filling", Stage::Filling, "Canvas/FillPanel/Basket/Stuffing/7",
                                                    "Case"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleHintTest, InTheShampooItPointsFromTheToolThatCanBePickedUpNow) {
  ASSERT_TRUE(Play("start Shampoo\nwait 1\ntap at 640,700\nwait 4.1\n"));
  ASSERT_TRUE(HandShown());
  // The shower comes first; the other tools on the caddy cannot be picked up yet.
  EXPECT_LT(Dist(Pos("Hand"), Pos("Canvas/1")), Dist(Pos("Canvas/1"), Pos("Face")) * 0.2f);
}

TEST_F(IdleHintTest, OnCharactersItShowsTheFriendsUntilOneIsPicked) {
  ASSERT_TRUE(Play("start Characters\nwait 4.1\n"));
  EXPECT_TRUE(HandShown());
  ASSERT_TRUE(Play("tap Char2\nwait 6\n"));
  EXPECT_FALSE(HandShown()) << "a friend is picked: the next button is the way on";
}

}  // namespace
