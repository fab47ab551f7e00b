// The scene-object helpers on objects made in code, where a scene would be overkill.
#include "game/core/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/media/Tweens.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/Probe.h"
#include "tests/support/TestEngine.h"

using namespace game;
using EM = ExtensionMethods;
using platform::SceneObject;
using platform::Vec3;
using testing_support::Probe;

namespace {

// The engine member is built before SetUp runs and outlives the test body, so objects can be
// created freely in each test. The probe's journal is static and would carry entries from one test
// to the next, so it is emptied here.
class ExtensionMethodsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::RegisterProbe();
    Probe::Journal().clear();
  }
  static SceneObject Grouped(float alpha) {
    SceneObject o = SceneObject::Create("Group");
    o.AddComponent<platform::CanvasGroup>()->alpha = alpha;
    return o;
  }
  static SceneObject Scaled(Vec3 s) {
    SceneObject o = SceneObject::Create("Scaled");
    o.GetTransform().SetLocalScale(s);
    return o;
  }
  // Pixels divided by ppu give the extent in units: 200 x 100 at 100 is 2 x 1.
  static platform::Sprite MakeSprite(int w, int h, float ppu) {
    auto a = std::make_shared<platform::SpriteAsset>();
    a->name = "test";
    a->width = w;
    a->height = h;
    a->pixelsPerUnit = ppu;
    return platform::Sprite(a);
  }
  testing_support::TestEngine engine;
};

struct RangeCase {
  float value, a, b;
  float c, d;  // the second range; c == d means the one-range form
  float expected;
};
// GoogleTest finds this overload by argument type and uses it to name the failing case instead of
// dumping raw bytes.
void PrintTo(const RangeCase& r, std::ostream* os) {
  *os << r.value << " in " << r.a << ".." << r.b;
  if (r.c != r.d) *os << " onto " << r.c << ".." << r.d;
}

class SetRangeTest : public ::testing::TestWithParam<RangeCase> {};

// The place is (value - a) / (b - a), and the second form maps it to c + place * (d - c). Values
// outside the range go on past the ends.
TEST_P(SetRangeTest, GivesThePlaceInTheRangeOrItsRemapWithoutClamping) {
  const auto& r = GetParam();
  float got = r.c == r.d ? EM::SetRange({}, r.value, r.a, r.b) : EM::SetRange({}, r.value, r.a, r.b, r.c, r.d);
  EXPECT_FLOAT_EQ(got, r.expected);
}

// Reversed ranges work on either side: 5 in 10..0 is (5 - 10) / (0 - 10) = 0.5, and 2 in 0..4 onto
// 1..-1 is 1 + 0.5 * -2 = 0. Without clamping, 20 in 0..10 onto 100..200 is 100 + 2 * 100 = 300.
INSTANTIATE_TEST_SUITE_P(Cases, SetRangeTest,
                         ::testing::Values(RangeCase{5, 0, 10, 0, 0, 0.5f}, RangeCase{15, 0, 10, 0, 0, 1.5f},
                                           RangeCase{-5, 0, 10, 0, 0, -0.5f}, RangeCase{5, 10, 0, 0, 0, 0.5f},
                                           RangeCase{5, 0, 10, 100, 200, 150}, RangeCase{20, 0, 10, 100, 200, 300},
                                           RangeCase{2, 0, 4, 1, -1, 0}));

// The sum is not an average, and z is added as well: two objects with z 1 give 2. An empty list
// gives zero.
TEST_F(ExtensionMethodsTest, AlphasAndScalesOfSeveralObjectsAreSummed) {
  EXPECT_FLOAT_EQ(EM::getAlpha({Grouped(1), Grouped(0.5f), Grouped(0)}), 1.5f);
  EXPECT_FLOAT_EQ(EM::getAlpha(std::vector<SceneObject>{}), 0.0f);
  EXPECT_EQ(EM::GetScale({Scaled({1, 1, 1}), Scaled({0.5f, 0.5f, 1})}), Vec3(1.5f, 1.5f, 2));
  EXPECT_EQ(EM::GetScale(std::vector<SceneObject>{}), Vec3(0, 0, 0));
}

TEST_F(ExtensionMethodsTest, AnInvisibleObjectStaysButTakesNoTouches) {
  SceneObject o = Grouped(1);
  EM::VisibleObj(o, false);
  auto* g = o.GetComponent<platform::CanvasGroup>();
  EXPECT_TRUE(o.ActiveInHierarchy());
  EXPECT_EQ(g->alpha, 0.0f);
  EXPECT_FALSE(g->interactable);
  EXPECT_FALSE(g->blocksRaycasts);
  EM::VisibleObj(o, true);
  EXPECT_EQ(g->alpha, 1.0f);
  EXPECT_TRUE(g->blocksRaycasts);
  // EnableDrag switches the touch flags only, so a visible object can be made untouchable without
  // fading it.
  EM::EnableDrag(o, false);
  EXPECT_EQ(g->alpha, 1.0f) << "EnableDrag leaves the alpha alone";
  EXPECT_FALSE(g->interactable);
}

// Size is the sprite's extent times the ratio: at 120, the 2 x 1 units become 240 x 120. A ratio
// equal to the sprite's ppu gives its pixel size back. SetSprite returns the object it was given.
TEST_F(ExtensionMethodsTest, ASpriteSizesTheImageByItsExtentTimesTheRatio) {
  SceneObject o = SceneObject::Create("Picture");
  o.AddComponent<platform::RectTransform>();
  o.AddComponent<platform::Image>();
  auto sprite = MakeSprite(200, 100, 100);
  EXPECT_EQ(EM::SetSprite(o, sprite, 100), o);
  EXPECT_EQ(o.GetComponent<platform::RectTransform>()->SizeDelta(), platform::Vec2(200, 100));
  EM::SetSprite(o, sprite, 120);
  EXPECT_EQ(o.GetComponent<platform::RectTransform>()->SizeDelta(), platform::Vec2(240, 120));
  EXPECT_EQ(EM::GetSprite(o), sprite);
  EM::SetBlack(o);
  EXPECT_EQ(o.GetComponent<platform::Image>()->color, platform::Color(0, 0, 0, 1));
  EM::SetWhite(o);
  EXPECT_EQ(o.GetComponent<platform::Image>()->color, platform::Color(1, 1, 1, 1));
}

TEST_F(ExtensionMethodsTest, PopUpStartsAtOnceOvershootsAndSettlesExactly) {
  SceneObject o = SceneObject::Create("Pop");
  EM::popUp(o, 0, 1, 0.5f);
  // Checked before any step: the start scale must be set by the call itself, or the object would
  // show at full size for a frame.
  EXPECT_EQ(o.GetTransform().LocalScale(), Vec3(0, 0, 0));
  float peak = 0;
  // 30 frames at 60 a second are the whole 0.5 s. The comparison after the loop is exact, so the
  // last frame has to land on the end value and not merely near it.
  for (int i = 0; i < 30; ++i) {
    engine->Step();
    peak = std::max(peak, o.GetTransform().LocalScale().x);
  }
  EXPECT_GT(peak, 1.0f);
  EXPECT_EQ(o.GetTransform().LocalScale(), Vec3(1, 1, 1));
}

TEST_F(ExtensionMethodsTest, AHiddenHintHandStandsStillAndStartsAgainFromTheStart) {
  SceneObject hand = SceneObject::Create("Hand"), from = SceneObject::Create("From"), to = SceneObject::Create("To");
  from.GetTransform().SetPosition({-2, 0, 0});
  to.GetTransform().SetPosition({2, 1, 0});
  EM::arrowhandAnim(hand, from, to, 1);
  // A quarter of the way from -2 to 2 is -1. A hand that ran back and forth would be at 1 instead.
  engine->RunFrames(75);  // one and a quarter cycles: the second one began at the start
  EXPECT_NEAR(hand.GetTransform().Position().x, -1, 1e-3);
  EM::HideHand(hand);
  EXPECT_FALSE(hand.ActiveSelf());
  Vec3 where = hand.GetTransform().Position();
  engine->RunFrames(20);
  EXPECT_EQ(hand.GetTransform().Position(), where);
  EXPECT_FALSE(platform::Tweens::IsTweening(hand));

  EM::arrowhandAnim(hand, from, to, 1);
  EXPECT_TRUE(hand.ActiveSelf());
  // No step lies between the call and this check, so the hand must jump to the start at once and
  // not go on from where it was hidden.
  EXPECT_EQ(hand.GetTransform().Position(), Vec3(-2, 0, 0));
  // 31 of 60 frames put x at about -2 + 4 * 31 / 60 = 0.07, inside the tolerance.
  engine->RunFrames(31);
  EXPECT_NEAR(hand.GetTransform().Position().x, 0, 0.1);
}

TEST_F(ExtensionMethodsTest, AMoveWithAnArgumentCallsItsCompletionOnceWithIt) {
  SceneObject o = SceneObject::Create("Mover"), from = SceneObject::Create("From"), to = SceneObject::Create("To");
  to.GetTransform().SetPosition({3, 0, 0});
  SceneObject script = SceneObject::Create("Script");
  auto* probe = script.AddComponent<Probe>();
  EM::moveTo(o, from, to, 0.5f, script, "Add", 3);
  // The move takes 30 frames. After 20 the completion must not have come yet; after 60 it has had
  // ample time to come twice, which the journal count would show.
  engine->RunFrames(20);
  EXPECT_EQ(probe->count, 0);
  engine->RunFrames(40);
  EXPECT_EQ(probe->count, 3);
  EXPECT_EQ(std::count(Probe::Journal().begin(), Probe::Journal().end(), "probe:Add 3"), 1);
  EXPECT_EQ(o.GetTransform().Position(), Vec3(3, 0, 0));
}

TEST_F(ExtensionMethodsTest, FadeToRunsInRealTimeAndLeavesTheColourAlone) {
  SceneObject o = SceneObject::Create("Strip");
  o.AddComponent<platform::RectTransform>();
  auto* img = o.AddComponent<platform::Image>();
  img->color = {1, 0.5f, 0.25f, 0.8f};
  o.SetActive(false);
  // With game time stopped, only a fade that runs on real time can make progress.
  platform::Time::SetTimeScale(0);
  EM::FadeTo(o, 1, 0, 1);
  EXPECT_TRUE(o.ActiveSelf());
  engine->RunFrames(30);
  // Half a second into a one second fade from 1 to 0. The fade works on a multiplier beside the
  // colour, so the authored alpha of 0.8 survives it.
  EXPECT_NEAR(img->AlphaMultiplier(), 0.5f, 0.05f) << "game time stands still, the fade goes on";
  engine->RunFrames(40);
  // The time scale is set through a static call and not on this engine, so it is put back before
  // the test ends.
  platform::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(img->AlphaMultiplier(), 0.0f);
  EXPECT_EQ(img->color, platform::Color(1, 0.5f, 0.25f, 0.8f));
}

// The first n entries are overwritten with 0 to n - 1 in random order; their old values, the 9s
// here, are lost. Entries from n on stay, and an n of zero or less changes nothing.
TEST_F(ExtensionMethodsTest, ARandomArrayPermutesTheFirstEntriesOnly) {
  std::vector<int> ary{9, 9, 9, 9, 7, 8};
  EM::GenerateRandArray(ary, 4);
  std::vector<int> head(ary.begin(), ary.begin() + 4);
  std::sort(head.begin(), head.end());
  EXPECT_EQ(head, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(ary[4], 7);
  EXPECT_EQ(ary[5], 8);

  std::vector<int> same{5, 6};
  EXPECT_EQ(EM::GenerateRandArray(same, 0), (std::vector<int>{5, 6}));
  EXPECT_EQ(EM::GenerateRandArray(same, -3), (std::vector<int>{5, 6}));
}

// 1200 runs over six orders give about 200 each with a spread of roughly 13, so the limit of 120
// is far enough off that chance alone hardly ever fails the test.
TEST_F(ExtensionMethodsTest, EveryOrderOfARandomArrayTurnsUp) {
  std::map<std::vector<int>, int> seen;
  for (int run = 0; run < 1200; ++run) {
    std::vector<int> ary(3);
    ++seen[EM::GenerateRandArray(ary, 3)];
  }
  // An order that never came up has no entry in the map, so the loop below could not notice it.
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, n] : seen) EXPECT_GT(n, 120) << "each of the six orders about a sixth of the time";
}

// The argument order picks the behaviour. With the array first, existing slots are filled and its
// length stays, so two children leave the third slot as it was; with the group first, the empty
// vector grows to hold the children.
TEST_F(ExtensionMethodsTest, ChildrenOfAGroupFillAnArrayInOrderAndLeaveTheRest) {
  SceneObject group = SceneObject::Create("Group");
  SceneObject a = SceneObject::Create("A", group), b = SceneObject::Create("B", group);
  SceneObject spare = SceneObject::Create("Spare");
  std::vector<SceneObject> arr{spare, spare, spare};
  EM::getObjectsFromGroup(arr, group);
  EXPECT_EQ(arr, (std::vector<SceneObject>{a, b, spare}));
  std::vector<SceneObject> other;
  EM::getObjectsFromGroup(group, other);
  EXPECT_EQ(other, (std::vector<SceneObject>{a, b}));
}

}  // namespace
