// The shampoo level of the real scene, played through touches: the shower, the foam,
// the rinse, the towel and the towel on the head.
#include "game/levels/ShampControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Tweens.h"
#include "platform/services/scratch/ScratchCard.h"
#include "tests/support/ShampooScene.h"

using namespace game;
using platform::Vec3;

namespace {

// Tests drive the level in two ways. Play runs script text such as Start() or Work(1, 200), whose
// strokes end with the finger lifted; Press, MoveTo and Release act step by step, so a test can
// look at the scene while the finger is still down. The helpers here read the running scene by
// object name. The tools are the objects "1" to "4", while rub and the tool indices count from 0,
// so tool n is the object named n + 1.
class ShampControlTest : public testing_support::ShampooScene {
 protected:
  static std::string EyeState() { return Get<platform::Animator>("Eyes").CurrentStateName(); }
  static std::vector<bool> Rub() { return Control().rub; }
  // Builds the full four-entry expectation, so comparing it with Rub() also proves that the other
  // three tools are off. Only(2) is {false, false, true, false}. The index must be 0 to 3, as it
  // is not range-checked.
  static std::vector<bool> Only(int tool) {
    std::vector<bool> v(4, false);
    v[static_cast<std::size_t>(tool)] = true;
    return v;
  }
  // Takes the zero-based index and converts it to the object name: ExpectOnlyDraggable(2) wants
  // "3" draggable and "1", "2" and "4" not.
  static void ExpectOnlyDraggable(int tool) {
    for (int n = 0; n < 4; ++n) EXPECT_EQ(Draggable(std::to_string(n + 1)), n == tool) << "tool " << n;
  }
  // There are three arrows for four tools: the towel for the head is hinted at by the moving hand,
  // so in that step this count has to be 0.
  static int ArrowsShown() {
    int shown = 0;
    for (int n = 0; n < 3; ++n) shown += Active("Arrow" + std::to_string(n)) ? 1 : 0;
    return shown;
  }
};

// ------------------------------------------------------------------ scene start

class ShampooDressTest : public ShampControlTest, public ::testing::WithParamInterface<int> {};

// The scratch card is checked apart from the Mask sprite because it holds a cover picture of its
// own; if just one of them were changed, the mask would look wrong while being scratched. Dry and
// Hair share one picture.
TEST_P(ShampooDressTest, TheChosenCharacterIsDressedWithItsOwnPictures) {
  const int c = GetParam();
  const std::string n = std::to_string(c);
  ASSERT_TRUE(Play(Start(c)));
  EXPECT_EQ(SpriteOf("Body"), "char" + n + "_body");
  EXPECT_EQ(SpriteOf("Mask"), "char" + n + "_face_mask");
  EXPECT_EQ(Get<platform::ScratchCard>("MaskCard").Cover().Name(), "char" + n + "_face_mask");
  EXPECT_EQ(SpriteOf("Dry"), "char" + n + "_hair");
  EXPECT_EQ(SpriteOf("Hair"), "char" + n + "_hair");
  EXPECT_EQ(SpriteOf("Wet"), "shampoo_hair_wet_" + n);
  EXPECT_EQ(SpriteOf("Eyes/Open"), "char" + n + "_eyes_open");
  EXPECT_EQ(SpriteOf("Eyes/Closed"), "char" + n + "_eyes_closed");
}

INSTANTIATE_TEST_SUITE_P(Characters, ShampooDressTest, ::testing::Values(0, 1, 2, 3));

// Checks the complete starting state, because the later steps are measured against it: dry hair
// opaque, wet hair and drops transparent, and bubbles present but scaled to 0.
TEST_F(ShampControlTest, AtTheStartOnlyTheShowerCanBeTakenAndNothingIsWetYet) {
  ASSERT_TRUE(Play(Start()));
  EXPECT_EQ(Rub(), Only(0));
  ExpectOnlyDraggable(0);
  EXPECT_TRUE(Active("Arrow0"));
  EXPECT_EQ(ArrowsShown(), 1);
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FLOAT_EQ(Alpha("Drops"), 0);
  EXPECT_FLOAT_EQ(Alpha("Dry"), 1);
  EXPECT_FLOAT_EQ(Alpha("Wet"), 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Scale("Bubble" + std::to_string(i)).x, 0) << i;
  EXPECT_EQ(EyeState(), "EyeBlink");
}

// Character 7 lies outside the four that have pictures (0 to 3). The body then stays char3_body,
// the one saved in the scene, and a finished shower proves that the missing pictures don't block
// the steps.
TEST_F(ShampControlTest, ACharacterWithoutPicturesKeepsTheScenesOwnAndIsReported) {
  ASSERT_TRUE(Play(Start(7)));
  EXPECT_TRUE(platform::Log::Contains("no body or face-mask picture for character 7"));
  EXPECT_EQ(SpriteOf("Body"), "char3_body");
  EXPECT_EQ(Rub(), Only(0)) << "the level still plays";
  ASSERT_TRUE(Play(Shower()));
  EXPECT_EQ(Control().shawerMode, 1);
}

// ------------------------------------------------------------------ the two showers

struct ShowerCase {
  // Becomes part of the test name, so it must be unique within the suite and made of letters,
  // digits or underscores.
  const char* name;
  int mode;  // shawerMode while it runs
  // Zero-based index of the tool that is released when this shower ends: 1 after the wetting, 2
  // after the rinse.
  int nextTool;
};
// GoogleTest finds this overload through the parameter's namespace and prints the case name
// instead of the raw bytes of the struct.
void PrintTo(const ShowerCase& c, std::ostream* os) { *os << c.name; }

// One shower tool serves two steps, told apart by shawerMode. Reach brings the scene to the start
// of the step under test, so both cases run through the same checks.
class ShampooShowerTest : public ShampControlTest, public ::testing::WithParamInterface<ShowerCase> {
 protected:
  bool Reach() { return GetParam().mode == 0 ? Play(Start()) : UpToRinse(); }
};

// A stroke adds 0.005, so 200 strokes make 1 on paper, but the float sum stays a little below it.
// The step therefore ends on stroke 201, and other tests that finish a step by strokes have to
// count on that extra one.
TEST_P(ShampooShowerTest, TwoHundredStrokesLeaveTheStepJustShortAndTheNextOneEndsIt) {
  ASSERT_TRUE(Reach());
  ASSERT_EQ(Control().shawerMode, GetParam().mode);
  ASSERT_TRUE(Play(Work(1, 200)));
  // A reference, so the checks after the next Play see the new values without fetching the control
  // again.
  auto& c = Control();
  EXPECT_LT(c.scaleVal, 1.0f);
  EXPECT_GT(c.scaleVal, 0.99f);
  EXPECT_FLOAT_EQ(Scale("Bar").x, c.scaleVal);
  EXPECT_EQ(c.shawerMode, GetParam().mode);
  EXPECT_EQ(Rub(), Only(0));
  EXPECT_TRUE(Active("Loader"));

  ASSERT_TRUE(Play(Work(1, 1)));
  // The mode counts finished showers: wetting takes it from 0 to 1, rinsing from 1 to 2.
  EXPECT_EQ(c.shawerMode, GetParam().mode + 1);
  EXPECT_EQ(c.scaleVal, 0.0f);
  EXPECT_EQ(Scale("Bar").x, 0.0f);
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FALSE(Active("Shower"));
  EXPECT_EQ(Rub(), Only(GetParam().nextTool));
  ExpectOnlyDraggable(GetParam().nextTool);
  EXPECT_TRUE(Active("Arrow" + std::to_string(GetParam().nextTool)));
  EXPECT_FALSE(Active("Arrow0"));
  EXPECT_EQ(EyeState(), "EyeBlink");
  // The two showers change different things: the first fades the dry hair into the wet and brings
  // out the drops, the second fades out the six bubbles.
  if (GetParam().mode == 0) {
    EXPECT_FLOAT_EQ(Alpha("Dry"), 0);
    EXPECT_FLOAT_EQ(Alpha("Wet"), 1);
    EXPECT_FLOAT_EQ(Alpha("Drops"), 1);
  } else {
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(Alpha("Bubble" + std::to_string(i)), 0) << i;
    EXPECT_FLOAT_EQ(Alpha("Wet"), 1) << "rinsing leaves the hair wet";
  }
}

// Uses single touch calls because the shower head, the closed eyes and the hidden icon can be seen
// only before the release.
TEST_P(ShampooShowerTest, WhileWorkingTheShowerHeadFollowsTheFingerAndTheEyesAreShut) {
  ASSERT_TRUE(Reach());
  Press("1");
  EXPECT_TRUE(Active("Shower"));
  EXPECT_FLOAT_EQ(Alpha("1"), 0) << "the icon leaves the caddy";
  EXPECT_TRUE(Active("Loader"));
  EXPECT_FALSE(Active("Arrow0"));
  // The offset is about 1.26 units long (the root of 0.16 + 1.44), well within the working
  // distance of 3.5, so this one move counts as one stroke of 0.005.
  Vec3 p = Pos("Face") + Vec3{0.4f, 1.2f, 0};
  MoveTo(p);
  EXPECT_LT(Vec3::Distance(Pos("Shower"), p), 1e-4f);
  EXPECT_EQ(EyeState(), "EyeClose");
  EXPECT_FLOAT_EQ(Control().scaleVal, 0.005f);
  EXPECT_EQ(Get<platform::AudioSource>("SoundPlayer/Particle1").clip.Name(), "sfx_shower");
  Release();
  EXPECT_EQ(EyeState(), "EyeBlink");
}

INSTANTIATE_TEST_SUITE_P(Steps, ShampooShowerTest,
                         ::testing::Values(ShowerCase{"wetting", 0, 1}, ShowerCase{"rinsing", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Reach {
  // Signed offset along x: a negative value puts the tool on the other side of the face.
  float units;  // from the face
  bool works;
};
void PrintTo(const Reach& r, std::ostream* os) { *os << r.units << " units"; }

class ShampooReachTest : public ShampControlTest, public ::testing::WithParamInterface<Reach> {};

// The cases lie close on both sides of the limit, 3.4 and 3.6, with -6 added to show that the
// distance counts and not the sign. Following the finger doesn't depend on the distance; progress,
// wet hair and closed eyes do.
TEST_P(ShampooReachTest, AToolWorksOnlyCloserThanThreeAndAHalfUnitsToTheFace) {
  ASSERT_TRUE(Play(Start()));
  Press("1");
  Vec3 p = Pos("Face") + Vec3{GetParam().units, 0, 0};
  MoveTo(p);
  EXPECT_LT(Vec3::Distance(Pos("Shower"), p), 1e-4f) << "the shower follows the finger anyway";
  EXPECT_NEAR(FaceDistance("Shower"), std::abs(GetParam().units), 1e-3f);
  EXPECT_FLOAT_EQ(Control().scaleVal, GetParam().works ? 0.005f : 0.0f);
  EXPECT_FLOAT_EQ(Alpha("Wet"), GetParam().works ? 0.005f : 0.0f);
  EXPECT_EQ(EyeState(), GetParam().works ? "EyeClose" : "EyeBlink");
  Release();
}

INSTANTIATE_TEST_SUITE_P(Distances, ShampooReachTest,
                         ::testing::Values(Reach{3.4f, true}, Reach{3.6f, false}, Reach{-6.0f, false}));

// ------------------------------------------------------------------ the foam

TEST_F(ShampControlTest, ABubbleGrowsOnceWhereTheShampooTouchesAndIsNotRestarted) {
  ASSERT_TRUE(UpToFoam());
  // Read before the press, because the bottle itself is moved by the drag and has to return to
  // this place.
  const Vec3 home = Pos("2");
  Press("2");
  EXPECT_TRUE(Active("FoamStream"));
  EXPECT_EQ(Get<platform::AudioSource>("SoundPlayer/Particle1").clip.Name(), "sfx_scrub");
  // Bubbles are touched by the Hit point, not by the centre of the bottle. onBubble subtracts the
  // offset between them: with Hit 1 unit above the bottle and a bubble at y = 3, the bottle must
  // go to y = 2.
  const Vec3 hitOffset = Pos("Hit") - Pos("2");
  auto onBubble = [&](int i) { return Pos("Bubble" + std::to_string(i)) - hitOffset; };
  MoveTo(onBubble(0));
  EXPECT_TRUE(platform::Tweens::IsTweening(Obj("Bubble0")));
  for (int i = 1; i < 6; ++i) EXPECT_EQ(Scale("Bubble" + std::to_string(i)).x, 0) << i;
  // 0.25 s later, and again on the same bubble: it goes on growing, not from where it is.
  for (int f = 0; f < 14; ++f) MoveTo(onBubble(0) + Vec3{0.01f * static_cast<float>(f % 2), 0, 0});
  // The target alternates between 0 and 0.01 units aside, so the finger keeps moving while it
  // stays on the bubble. The wide range from 0.3 to 0.8 asks just for a tween on its way and
  // leaves its exact curve open.
  float midway = Scale("Bubble0").x;
  EXPECT_GT(midway, 0.3f);
  EXPECT_LT(midway, 0.8f);
  // With these 17 moves the bubble has been touched for 32 in a row (1 + 14 + 17), enough for one
  // tween begun at the first touch to finish.
  for (int f = 0; f < 17; ++f) MoveTo(onBubble(0) + Vec3{0.01f * static_cast<float>(f % 2), 0, 0});
  EXPECT_EQ(Scale("Bubble0"), Vec3(1, 1, 1)) << "a restarted tween would still be on its way";
  // Foam progress is the mean of the six bubble scales: one full bubble and five at 0 give 1/6.
  EXPECT_FLOAT_EQ(Control().scaleVal, 1.0f / 6);
  EXPECT_FLOAT_EQ(Scale("Bar").x, 1.0f / 6);
  Release();
  EXPECT_FALSE(Active("FoamStream"));
  EXPECT_LT(Vec3::Distance(Pos("2"), home), 1e-4f) << "back on the caddy";
}

// Progress is measured during strokes and not when a tween ends, so the step needs one more stroke
// after the last bubble has reached full size.
TEST_F(ShampControlTest, TheFoamStepEndsOnTheFirstStrokeThatSeesAllSixBubblesGrown) {
  ASSERT_TRUE(UpToFoam());
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(Play(FoamBubble(i)));
  ASSERT_TRUE(Scale("Bubble5").x < 1) << "the last bubble is still growing";
  // Strokes while it grows measure the foam so far.
  ASSERT_TRUE(Play(Work(2, 1)));
  // Five full bubbles give 5/6, and the sixth adds its present scale divided by 6, which keeps the
  // value between 5/6 and 1.
  EXPECT_GT(Control().scaleVal, 5.0f / 6);
  EXPECT_LT(Control().scaleVal, 1.0f);
  EXPECT_EQ(Rub(), Only(1));

  // Long enough for the last bubble to finish growing with no finger down. The bar keeps the value
  // of the last stroke, below 1, until the next one measures again.
  ASSERT_TRUE(Play("wait 0.6\n"));
  EXPECT_FLOAT_EQ(Scale("Bubble5").x, 1);
  EXPECT_EQ(Rub(), Only(1)) << "the tween's end is no drag event";
  EXPECT_LT(Scale("Bar").x, 1.0f);

  ASSERT_TRUE(Play(Work(2, 1)));
  auto& c = Control();
  EXPECT_EQ(c.scaleVal, 0.0f);
  EXPECT_EQ(Scale("Bar").x, 0.0f);
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FALSE(Active("FoamStream"));
  EXPECT_EQ(Rub(), Only(0));
  ExpectOnlyDraggable(0);
  EXPECT_TRUE(Active("Arrow0"));
  EXPECT_EQ(c.shawerMode, 1) << "the shower comes back for the rinse";
}

// Thirty strokes with the bottle do work, but Work keeps it away from the bubbles; unlike the
// shower, the number of strokes alone brings no progress here.
TEST_F(ShampControlTest, StrokesAwayFromTheBubblesRaiseNoFoam) {
  ASSERT_TRUE(UpToFoam());
  ASSERT_TRUE(Play(Work(2, 30)));
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Scale("Bubble" + std::to_string(i)).x, 0) << i;
  EXPECT_EQ(Control().scaleVal, 0.0f);
  EXPECT_EQ(Rub(), Only(1));
}

// ------------------------------------------------------------------ the towels

TEST_F(ShampControlTest, TheTowelStepEndsExactlyWhenTheDropsAreFullyTransparent) {
  ASSERT_TRUE(UpToTowel());
  ExpectOnlyDraggable(2);
  ASSERT_TRUE(Play(Work(3, 200)));
  auto& c = Control();
  EXPECT_GT(Alpha("Drops"), 0.0f);
  // The towel's progress is the reverse of the drops' alpha: drops at 0.25 mean 0.75 done. After
  // 200 strokes a small rest of alpha remains, as with the shower's float sum.
  EXPECT_FLOAT_EQ(c.scaleVal, 1 - Alpha("Drops"));
  EXPECT_LT(c.scaleVal, 1.0f);
  EXPECT_EQ(Rub(), Only(2));
  EXPECT_FALSE(Active("Hand"));

  ASSERT_TRUE(Play(Work(3, 1)));
  // An exact comparison on purpose: the step may end only when no trace of the drops is left.
  EXPECT_EQ(Alpha("Drops"), 0.0f);
  EXPECT_FLOAT_EQ(Alpha("Dry"), 1);
  EXPECT_FLOAT_EQ(Alpha("Wet"), 0);
  EXPECT_EQ(c.scaleVal, 0.0f);
  EXPECT_EQ(Scale("Bar").x, 0.0f);
  EXPECT_FALSE(Active("Loader"));
  EXPECT_FALSE(Active("RubTowel"));
  EXPECT_EQ(Rub(), Only(3));
  ExpectOnlyDraggable(3);
  EXPECT_EQ(EyeState(), "EyeBlink");
  // The hint hand runs from the second towel to the head; no arrow shows the way.
  EXPECT_TRUE(Active("Hand"));
  EXPECT_TRUE(platform::Tweens::IsTweening(Obj("Hand")));
  EXPECT_EQ(ArrowsShown(), 0);
  ASSERT_TRUE(Play("wait 0.75\n"));
  Vec3 from = Pos("4"), to = Pos("TowelWrap"), at = Pos("Hand");
  // The hand is on the straight line between the two points exactly when its distances to both add
  // up to the whole: 1 + 3 = 4 on the line, more than 4 beside it. This holds wherever the tween
  // happens to be.
  EXPECT_NEAR(Vec3::Distance(from, at) + Vec3::Distance(at, to), Vec3::Distance(from, to), 1e-3f);
}

TEST_F(ShampControlTest, TheHeadTowelDroppedAwayGoesBackAndDroppedOnTheHeadEndsTheLevel) {
  ASSERT_TRUE(UpToHeadTowel());
  Press("4");
  EXPECT_FALSE(Active("Hand")) << "the drag start hides the hint";
  EXPECT_FALSE(platform::Tweens::IsTweening(Obj("Hand")));
  EXPECT_TRUE(Active("HeadTowel"));
  EXPECT_FLOAT_EQ(Alpha("4"), 0);
  EXPECT_FALSE(Active("Loader")) << "the last towel has no progress";
  // Drops are measured from the Dry hair. 3.1 units is a miss and 2.9 below is a hit, so the limit
  // lies between them.
  MoveTo(Pos("Dry") + Vec3{3.1f, 0, 0});
  Release();
  EXPECT_TRUE(Active("Hair"));
  EXPECT_FALSE(Active("TowelWrap"));
  EXPECT_FALSE(Active("NextButtons"));
  EXPECT_FALSE(Active("HeadTowel"));
  EXPECT_FLOAT_EQ(Alpha("4"), 1);
  EXPECT_TRUE(Draggable("4")) << "it can be tried again";
  EXPECT_EQ(ArrowsShown(), 0);
  ASSERT_TRUE(Play("wait 4.1\n"));
  EXPECT_TRUE(Active("Hand")) << "after a pause the hand shows the way again";
  EXPECT_TRUE(platform::Tweens::IsTweening(Obj("Hand")));
  EXPECT_EQ(ArrowsShown(), 0);

  Press("4");
  MoveTo(Pos("Dry") + Vec3{2.9f, 0, 0});
  Release();
  // On the head the wrapped towel takes the place of the hair, and the carried towel disappears as
  // well.
  EXPECT_FALSE(Active("Hair"));
  EXPECT_TRUE(Active("TowelWrap"));
  EXPECT_FALSE(Active("HeadTowel"));
  EXPECT_TRUE(Active("NextButtons"));
  EXPECT_TRUE(Get<platform::AudioSource>("SoundPlayer/Drop").IsPlaying());
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(Draggable(std::to_string(n))) << "after the towel nothing is dragged";
  EXPECT_EQ(ArrowsShown(), 0);
}

class ShampooEndingTest : public ShampControlTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ShampooEndingTest, OnlyTheNextButtonOfTheModeIsShownAndLeadsOn) {
  ASSERT_TRUE(UpToHeadTowel());
  // Set before the drop, because the drop brings up the next buttons, of which one belongs to the
  // mode.
  CommonManager::GameMode = GetParam();
  // The conversion to std::string makes this compare the text; two const char pointers would be
  // compared by address.
  const bool story = std::string(GetParam()) == "Story";
  ASSERT_TRUE(Play("drag 4 to Dry steps 4\nwait 0.8\n"));
  EXPECT_EQ(Active("NextButtons/Story"), story);
  EXPECT_EQ(Active("NextButtons/Level"), !story);
  ASSERT_TRUE(Play(std::string("tap NextButtons/") + (story ? "Story" : "Level") + "\nwait 0.4\n"));
  if (story) {
    EXPECT_TRUE(Play("expect scene Dressup\n"));
  } else {
    EXPECT_TRUE(Play("expect scene Modes\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ShampooEndingTest, ::testing::Values("Story", "Level"));

// ------------------------------------------------------------------ letting go, logs

struct LetGo {
  const char* name;
  int tool;             // 0 shower, 1 shampoo, 2 towel
  const char* carried;  // what follows the finger instead of the tool, if anything
};
void PrintTo(const LetGo& c, std::ostream* os) { *os << c.name; }

class ShampooLetGoTest : public ShampControlTest, public ::testing::WithParamInterface<LetGo> {
 protected:
  // The shampoo strokes of this test miss the bubbles, so two bubbles are grown first to have
  // progress to keep: 2/6. The wait lets both tweens finish; otherwise the value would still rise
  // between the two measurements.
  bool Reach() {
    switch (GetParam().tool) {
      case 0:
        return Play(Start());
      case 1:
        return UpToFoam() && Play(FoamBubble(0) + FoamBubble(1) + "wait 0.6\n");
      default:
        return UpToTowel();
    }
  }
};

TEST_P(ShampooLetGoTest, LettingGoMidStepKeepsTheProgressAndPutsTheToolBack) {
  ASSERT_TRUE(Reach());
  const std::string name = std::to_string(GetParam().tool + 1);
  const Vec3 home = Pos(name);
  ASSERT_TRUE(Play(Work(GetParam().tool + 1, 40)));
  auto& c = Control();
  // A copy, since c refers to the live control and its value changes with the next stroke. For
  // shower and towel, 40 strokes give about 0.2.
  const float kept = c.scaleVal;
  EXPECT_GT(kept, 0.0f);
  EXPECT_LT(kept, 1.0f);
  EXPECT_FLOAT_EQ(Scale("Bar").x, kept);
  EXPECT_EQ(Rub(), Only(GetParam().tool));
  EXPECT_FLOAT_EQ(Alpha(name), 1);
  EXPECT_LT(Vec3::Distance(Pos(name), home), 1e-3f);
  // Reads the first character, so carried must never be null.
  if (*GetParam().carried) {
    EXPECT_FALSE(Active(GetParam().carried));
  }
  EXPECT_FALSE(Active("FoamStream"));
  EXPECT_EQ(EyeState(), "EyeBlink");

  // The next stroke goes on from there.
  ASSERT_TRUE(Play(Work(GetParam().tool + 1, 1)));
  // Shower and towel add a stroke, 0.2 to 0.205. The shampoo measures the same two bubbles again
  // and gets the same value.
  if (GetParam().tool == 1) {
    EXPECT_FLOAT_EQ(c.scaleVal, kept);
  } else {
    EXPECT_NEAR(c.scaleVal, kept + 0.005f, 1e-5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Tools, ShampooLetGoTest,
                         ::testing::Values(LetGo{"shower", 0, "Shower"}, LetGo{"shampoo", 1, ""},
                                           LetGo{"towel", 2, "RubTowel"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShampControlTest, EachDragStartWritesItsLineAndPicksItsSound) {
  struct Case {
    // How far the level must be: 0 is the start, 1 needs the wetting, 3 also the foam and the
    // rinse.
    int step;
    const char* tool;
    const char* line;
    const char* clip;
  };
  const Case cases[] = {{0, "1", "Else0", "sfx_shower"}, {1, "2", "If1", "sfx_scrub"}, {3, "3", "If2", "sfx_scrub"}};
  ASSERT_TRUE(Play(Start()));
  for (const auto& k : cases) {
    // The cases share one running level, and each branch adds only the steps since the case
    // before, so their order in the table matters.
    if (k.step == 1) {
      ASSERT_TRUE(Play(Shower()));
    } else if (k.step == 3) {
      ASSERT_TRUE(Play(FoamAll() + Work(2, 1) + Shower()));
    }
    // Marked after the preparing steps, so that just the lines written by this press are compared;
    // a second line would fail the test too.
    auto mark = platform::Log::Mark();
    Press(k.tool);
    auto lines = platform::Log::LinesSince(mark);
    EXPECT_EQ(lines, std::vector<std::string>{k.line}) << k.tool;
    EXPECT_EQ(Get<platform::AudioSource>("SoundPlayer/Particle1").clip.Name(), k.clip) << k.tool;
    EXPECT_TRUE(Get<platform::AudioSource>("SoundPlayer/Particle1").IsPlaying()) << k.tool;
    Release();
    EXPECT_FALSE(Get<platform::AudioSource>("SoundPlayer/Particle1").IsPlaying()) << "a release stops it";
  }
  // Stroke 201 ends the towel step. Without it the head towel could not yet be dragged.
  ASSERT_TRUE(Play(Work(3, 201)));
  auto mark = platform::Log::Mark();
  Press("4");
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty()) << "the head towel writes nothing";
  Release();
}

// The arrow is still hidden 3.5 s after the last stroke and back after 4.1 s.
TEST_F(ShampControlTest, AfterAPauseTheArrowOfTheCurrentToolComesBack) {
  ASSERT_TRUE(Play(Start() + Work(1, 10)));
  EXPECT_FALSE(Active("Arrow0"));
  ASSERT_TRUE(Play("wait 3.5\n"));
  EXPECT_FALSE(Active("Arrow0"));
  ASSERT_TRUE(Play("wait 0.6\n"));
  EXPECT_TRUE(Active("Arrow0"));
  // A touch before the pause is over puts the hint off again.
  ASSERT_TRUE(Play(Work(1, 10) + "wait 2\n"));
  // Two seconds before the press and three after it make five, more than the pause, so a timer
  // that was not put off by the touch would show the arrow.
  Press("1");
  ASSERT_TRUE(Play("wait 3\n"));
  EXPECT_FALSE(Active("Arrow0"));
  Release();
}

TEST_F(ShampControlTest, ADragStartOnAnObjectThatIsNoToolIsReportedAndChangesNothing) {
  ASSERT_TRUE(Play(Start() + Work(1, 10)));
  auto& c = Control();
  const float before = c.scaleVal;
  // The drag handlers are called directly, first with an object that is no tool and then with an
  // empty one. The progress from the ten strokes before makes an unwanted reset visible, and the
  // stroke at the end shows that no drag is left hanging.
  c.BeginDrag(Obj("Caddy"));
  EXPECT_TRUE(platform::Log::Contains("'Canvas/Caddy' is no tool"));
  c.OnDrag();
  c.EndDrag();
  c.BeginDrag({});
  c.OnDrag();
  c.EndDrag();
  EXPECT_EQ(c.scaleVal, before);
  EXPECT_EQ(Rub(), Only(0));
  EXPECT_TRUE(Active("Hair"));
  ASSERT_TRUE(Play(Work(1, 1)));
  EXPECT_NEAR(c.scaleVal, before + 0.005f, 1e-6f) << "the level goes on";
}

}  // namespace
