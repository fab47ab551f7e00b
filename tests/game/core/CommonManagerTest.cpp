/*
 * Covers the static helpers and run-wide state of CommonManager: coins, level marks, eye
 * animation, random orders, created objects, money and the button column. Much of that state lives
 * in static fields or in StoredSettings, so tests set it up, call a static method and read the
 * result back from the same place. Because static fields outlive a test, the state is reset around
 * each one. Most tests use a bare TestEngine, while the run-wide ones start a whole game to cross
 * real scene changes.
 */
#include "game/core/CommonManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "game/core/tempVar.h"
#include "platform/core/Log.h"
#include "platform/media/Animator.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/settings/StoredSettings.h"
#include "platform/assets/SpriteAsset.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/GameEngine.h"
#include "tests/support/TestEngine.h"

using namespace game;
using platform::SceneObject;
using platform::StoredSettings;

namespace {

// Resets before the test in case an earlier one in the same process left values behind, and again
// afterwards so that later tests start fresh.
class CommonManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CommonManager::ResetForNewRun();
    tempVar::ResetForNewRun();
  }
  void TearDown() override {
    CommonManager::ResetForNewRun();
    tempVar::ResetForNewRun();
  }
  testing_support::TestEngine engine;
};

// ---- coins ----

struct CoinStep {
  bool add;
  int n;
  int stored;  // "CoinCount" after the step
};

struct CoinCase {
  const char* what;
  // When true, "CoinCount" is never written and start is ignored, which tests how a missing
  // balance is treated: as 0.
  bool startAbsent;
  int start;
  std::vector<CoinStep> steps;
};

class CoinTest : public CommonManagerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinTest, BalanceFollowsEveryStep) {
  const CoinCase& c = GetParam();
  if (!c.startAbsent) StoredSettings::SetInt("CoinCount", c.start);
  for (const auto& s : c.steps) {
    if (s.add) CommonManager::AddCoins(s.n);
    else CommonManager::RemoveCoins(s.n);
    // The fallback 12345 is a number that no case expects, so a balance that was never stored
    // fails instead of passing by luck.
    EXPECT_EQ(StoredSettings::GetInt("CoinCount", 12345), s.stored) << (s.add ? "add " : "remove ") << s.n;
  }
}

// The balance has no floor at zero: 5 added and then 7 removed leaves -2. A negative amount
// reverses the operation: adding -4 to 10 gives 6, and removing -4 from 6 gives 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoinTest,
    ::testing::Values(CoinCase{"FreshAddThenRemoveGoesBelowZero", true, 0, {{true, 5, 5}, {false, 7, -2}}},
                      CoinCase{"FreshRemoveHasNoFloor", true, 0, {{false, 3, -3}}},
                      CoinCase{"AddsToAStoredBalance", false, 40, {{true, 10, 50}, {true, 0, 50}}},
                      CoinCase{"NegativeAmountsWorkBothWays", false, 10, {{true, -4, 6}, {false, -4, 10}}},
                      // The balance is a 32-bit count; the edge wraps instead of being undefined.
                      CoinCase{"WrapsAtTheTop", false, INT_MAX, {{true, 1, INT_MIN}}},
                      CoinCase{"WrapsAtTheBottom", false, INT_MIN, {{false, 1, INT_MAX}}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- level progress ----

struct LevelCase {
  const char* what;
  // One character per level, with "1" for a marked level and "0" for an unmarked one; position 0
  // is the first level.
  const char* stored;  // nullptr: absent
  int n;
  const char* expected;
};

class UpdateLevelsTest : public CommonManagerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(UpdateLevelsTest, MarksLevelNAndLogsCountAndResult) {
  const LevelCase& c = GetParam();
  if (c.stored) StoredSettings::SetString("Level", c.stored);
  std::size_t mark = platform::Log::Mark();
  CommonManager::UpdateLevels(c.n);
  EXPECT_EQ(StoredSettings::GetString("Level", "absent"), c.expected);
  auto lines = platform::Log::LinesSince(mark);
  ASSERT_EQ(lines.size(), 2u);
  // The first line is the number of levels, the same in each case however long the stored string
  // is; the second shows the string after the update.
  EXPECT_EQ(lines[0], "18");
  EXPECT_EQ(lines[1], std::string("STR ") + c.expected);
}

// The result is as long as the stored string or n + 1 characters, whichever is more, up to 18. So
// "1" with n = 5 grows to six characters, "100001", while "1001" with n = 1 keeps its four and
// becomes "1101".
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateLevelsTest,
    ::testing::Values(LevelCase{"AppendsTheNextLevel", "11", 2, "111"}, LevelCase{"FillsAGapInside", "1001", 1, "1101"},
                      LevelCase{"KeepsAMarkedLevel", "101", 2, "101"},
                      LevelCase{"FirstLevelOnAnEmptyStore", nullptr, 0, "1"},
                      // Levels never marked before n read as "0", so the mark lands at
                      // position n and not at the end of the shorter string.
                      LevelCase{"PadsUnmarkedLevelsBeforeN", nullptr, 3, "0001"},
                      LevelCase{"PadsAfterAShortString", "1", 5, "100001"},
                      LevelCase{"LastLevel", "11111111111111111", 17, "111111111111111111"},
                      // At most 18 levels: a longer stored string is cut, not overrun.
                      LevelCase{"TooLongStoredStringIsCut", "11111111111111111111", 0, "111111111111111111"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(CommonManagerTest, UpdateLevelsRemembersEarlierMarksOfTheRun) {
  CommonManager::UpdateLevels(4);
  EXPECT_EQ(StoredSettings::GetString("Level", ""), "00001");
  // The working copy is class-wide: a mark from earlier in the run still joins in
  // when the store has been cleared behind its back.
  StoredSettings::DeleteKey("Level");
  // From the store alone this would give "1"; the mark at position 4 comes from the working copy.
  CommonManager::UpdateLevels(0);
  EXPECT_EQ(StoredSettings::GetString("Level", ""), "10001");
}

TEST_F(CommonManagerTest, UpdateLevelsOutsideTheLevelsChangesNothing) {
  StoredSettings::SetString("Level", "11");
  // Valid levels are 0 to 17, so -1 and 18 are the nearest values outside. Such a call writes one
  // log line in place of the two that an accepted level writes.
  for (int n : {-1, 18, 1000}) {
    std::size_t mark = platform::Log::Mark();
    CommonManager::UpdateLevels(n);
    EXPECT_EQ(StoredSettings::GetString("Level", ""), "11") << n;
    EXPECT_EQ(platform::Log::LinesSince(mark).size(), 1u) << n;
  }
}

// ---- eye control ----

TEST_F(CommonManagerTest, EyeControlStartsAStateOnceAndNeverRestartsIt) {
  // The blink clip lasts 2 seconds, so the half second played below ends a quarter of the way in,
  // far from the loop point.
  engine.WriteScene("Eyes", R"({ "objects": [ { "name": "Eyes", "components": [ { "type": "Animator",
      "states": [ { "name": "Idle", "clip": "idle" }, { "name": "EyeBlink", "clip": "blink", "loop": true } ],
      "clips": [ { "name": "idle", "length": 1, "tracks": [ { "property": "position", "keys": [[0, [0, 0]]] } ] },
                 { "name": "blink", "length": 2, "tracks": [ { "property": "position", "keys": [[0, [0, 0]], [2, [2, 0]]] } ] } ] } ] } ] })");
  ASSERT_TRUE(engine->Scenes().LoadNow("Eyes"));
  auto* a = platform::SceneObject::Find("Eyes").GetComponent<platform::Animator>();
  ASSERT_NE(a, nullptr);
  engine->RunFrames(2);
  ASSERT_EQ(a->CurrentStateName(), "Idle");

  EXPECT_EQ(CommonManager::EyeControl(a, "EyeBlink"), a);
  // The new state is read only after a frame has run, to give the animator time to enter it.
  engine->RunFrames(1);
  EXPECT_EQ(a->CurrentStateName(), "EyeBlink");
  // Called every frame, as a level would: the blink runs on instead of starting over.
  for (int i = 0; i < 30; ++i) {
    CommonManager::EyeControl(a, "EyeBlink");
    engine->RunFrames(1);
  }
  // 30 frames at 60 a second are 0.5 seconds, a quarter of the 2-second clip. Had each call
  // restarted the blink, the value would have stayed near 0.
  EXPECT_NEAR(a->NormalizedTime(), 30.0 / 60.0 / 2.0, 0.02);
  EXPECT_EQ(CommonManager::EyeControl(nullptr, "EyeBlink"), nullptr);
}

// ---- random permutations ----

TEST_F(CommonManagerTest, GenerateRandArray1FillsOnlyTheFirstMaxNEntries) {
  // The 7s are markers: with a maxN of 1 the first must become 0, the only possible value, and the
  // second must survive.
  std::vector<int> one{7, 7};
  EXPECT_EQ(&CommonManager::GenerateRandArray1(one, 1), &one);
  EXPECT_EQ(one, (std::vector<int>{0, 7}));

  // A count of zero or less must leave the array alone.
  std::vector<int> none{5, 6};
  CommonManager::GenerateRandArray1(none, 0);
  CommonManager::GenerateRandArray1(none, -3);
  EXPECT_EQ(none, (std::vector<int>{5, 6}));

  std::set<std::vector<int>> seen;
  // If the 24 orders of four numbers are equally likely, the chance that 600 draws miss one of
  // them is far below one in a million, so the count at the end doesn't make the test flaky.
  for (int i = 0; i < 600; ++i) {
    std::vector<int> ary{9, 9, 9, 9, 8, 8};
    CommonManager::GenerateRandArray1(ary, 4);
    EXPECT_EQ(ary[4], 8);
    EXPECT_EQ(ary[5], 8);
    std::vector<int> head(ary.begin(), ary.begin() + 4);
    // Sorting a copy shows that the four entries are 0 to 3 with no repeats, while the unsorted
    // head is kept for counting the orders.
    std::vector<int> sorted = head;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<int>{0, 1, 2, 3}));
    seen.insert(head);
  }
  EXPECT_EQ(seen.size(), 24u);  // every order of four turns up
}

// ---- run-wide state ----

TEST(CommonManagerRunTest, SceneChangesKeepTheRunWideState) {
  // These tests run outside the fixture, with a whole GameEngine, so they make the resets
  // themselves.
  CommonManager::ResetForNewRun();
  tempVar::ResetForNewRun();
  testing_support::GameEngine game;
  std::string failure;
  ASSERT_EQ(game.Run("start Characters", &failure), 0) << failure;
  platform::Sprite skirt = game->Assets().FindSprite("char1_body");
  // An empty sprite could compare equal to a field that a scene change had cleared, and the checks
  // below would then prove nothing.
  ASSERT_TRUE(skirt);
  CommonManager::curCharacter = 1;
  CommonManager::GameMode = "Level";
  CommonManager::dress[2] = skirt;
  CommonManager::pillowSprs = skirt;
  CommonManager::objSprs[0] = skirt;
  CommonManager::objPos[0] = {3, 4, 0};
  CommonManager::objCount = 1;
  CommonManager::isPillowDesignReady = true;

  ASSERT_EQ(game.Run("start Modes\nwait 0.2\nstart Sandbox\nwait 0.2", &failure), 0) << failure;
  EXPECT_EQ(CommonManager::curCharacter, 1);
  EXPECT_EQ(CommonManager::GameMode, "Level");
  EXPECT_EQ(CommonManager::dress[2], skirt);
  EXPECT_EQ(CommonManager::pillowSprs, skirt);
  EXPECT_EQ(CommonManager::objSprs[0], skirt);
  EXPECT_EQ(CommonManager::objPos[0].x, 3);
  EXPECT_EQ(CommonManager::objCount, 1);
  EXPECT_TRUE(CommonManager::isPillowDesignReady);
  CommonManager::ResetForNewRun();
  tempVar::ResetForNewRun();
}

TEST(CommonManagerRunTest, ScriptsReadAndWriteTheStateThroughTheComponent) {
  CommonManager::ResetForNewRun();
  testing_support::GameEngine game;
  std::string failure;
  // The expect lines read the values left by the reset, "Story" and 3. The set lines are then
  // checked from C++, which shows that the script path and the static fields are the same storage.
  EXPECT_EQ(game.Run("start Modes\n"
                     "expect value @CommonManager.GameMode == \"Story\"\n"
                     "expect value @CommonManager.curCharacter == 3\n"
                     "set value @CommonManager.curCharacter 2\n"
                     "set value @CommonManager.isPillowDesignReady true\n",
                     &failure),
            0)
      << failure;
  EXPECT_EQ(CommonManager::curCharacter, 2);
  EXPECT_TRUE(CommonManager::isPillowDesignReady);
  CommonManager::ResetForNewRun();
}

// ---- generated objects and the button column ----

platform::Sprite TestSprite(int w, int h, const std::string& name = "test") {
  auto a = std::make_shared<platform::SpriteAsset>();
  a->name = name;
  a->width = w;
  a->height = h;
  // At 100 pixels a unit, a 50 x 20 picture measures 0.5 x 0.2 units; the size checks for created
  // objects count on this.
  a->pixelsPerUnit = 100;
  return platform::Sprite(a);
}

// The object gets both a RectTransform and an Image because the tests read its size from one and
// its sprite from the other. An empty parent is the default.
SceneObject UiObject(const std::string& name, platform::Vec2 size = {100, 100}, const SceneObject& parent = {}) {
  SceneObject o = SceneObject::Create(name, parent);
  o.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  o.AddComponent<platform::Image>();
  return o;
}

platform::Vec2 SizeOf(const SceneObject& o) { return o.GetComponent<platform::RectTransform>()->SizeDelta(); }

TEST_F(CommonManagerTest, ACreatedObjectIsAShownUnrotatedCloneAtItsPlace) {
  // The parent is moved and scaled, and the template is rotated, shrunk and inactive, so a
  // property wrongly carried over to the clone shows up below.
  SceneObject parent = SceneObject::Create("Board");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  SceneObject tmpl = UiObject("Sticker");
  tmpl.GetTransform().SetLocalEulerAngles({0, 0, 40});
  tmpl.GetTransform().SetLocalScale({0.3f, 0.3f, 1});
  tmpl.SetActive(false);
  auto spr = TestSprite(50, 20);
  SceneObject c = CommonManager::CreateSceneObject(tmpl, spr, {3, 4, 0}, parent, 7, 120, 2);
  ASSERT_TRUE(c);
  EXPECT_NE(c, tmpl);
  EXPECT_TRUE(c.ActiveSelf());
  EXPECT_EQ(c.Parent(), parent);
  // The position is a world position: it stays at 3, 4 although the parent stands at 10, 0 with a
  // scale of 2.
  EXPECT_NEAR(c.GetTransform().Position().x, 3, 1e-4);
  EXPECT_NEAR(c.GetTransform().Position().y, 4, 1e-4);
  EXPECT_EQ(c.GetTransform().LocalScale(), platform::Vec3::One());
  EXPECT_NEAR(c.GetTransform().EulerAngles().z, 0, 1e-4);
  EXPECT_EQ(c.GetComponent<platform::Image>()->sprite, spr);
  EXPECT_NEAR(SizeOf(c).x, 60, 1e-4);  // 0.5 units x 120
  EXPECT_NEAR(SizeOf(c).y, 24, 1e-4);
}

struct MoneyCase {
  const char* what;
  int total;
  // Listed from smallest to largest; the sprite at the same index belongs to the same value.
  std::vector<int> values;
  std::vector<int> pieces;  // the value of each created piece, in creation order
  // True for the cases where the call is refused and must say so in the log.
  bool logs;
};
// Lets GoogleTest print the case by its description instead of dumping the bytes of the struct.
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.what; }

class MoneyTest : public CommonManagerTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(MoneyTest, TheGreedyBreakdownMakesOnePiecePerCoinOrNote) {
  const MoneyCase& c = GetParam();
  SceneObject parent = SceneObject::Create("Purse");
  parent.GetTransform().SetPosition({5, 2, 0});
  SceneObject tmpl = UiObject("Coin");
  std::vector<platform::Sprite> sprites;
  // Each sprite is named after its value, so the sprite name of a created piece tells which
  // denomination was chosen.
  for (int v : c.values) sprites.push_back(TestSprite(100, 100, std::to_string(v)));
  platform::Log::Clear();
  auto made = CommonManager::GenerateMoney(c.total, tmpl, sprites, c.values, parent, 100);
  ASSERT_EQ(made.size(), c.pieces.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i].GetComponent<platform::Image>()->sprite.Name(), std::to_string(c.pieces[i])) << i;
    EXPECT_EQ(made[i].Parent(), parent);
    const platform::Vec3 p = made[i].GetTransform().Position();
    // At the parent or one unit to the left and/or below it.
    EXPECT_TRUE(p.x == 5 || p.x == 4) << p.x;
    EXPECT_TRUE(p.y == 2 || p.y == 1) << p.y;
  }
  EXPECT_EQ(!platform::Log::Lines().empty(), c.logs);
}

// The largest value is taken as often as it fits before the next one down. 37 gives 20 (17 left),
// 10 (7 left), 5 (2 left) and 2. With only 5 and 10 it gives three tens and a five, and the last 2
// cannot be paid out. A value of zero would never reduce the amount left, so a list with one
// yields no pieces at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoneyTest,
    ::testing::Values(MoneyCase{"37 over 1 2 5 10 20", 37, {1, 2, 5, 10, 20}, {20, 10, 5, 2}, false},
                      MoneyCase{"37 over 5 10 drops the 2 left", 37, {5, 10}, {10, 10, 10, 5}, false},
                      MoneyCase{"nothing to lay out", 0, {1, 2, 5}, {}, false},
                      MoneyCase{"87 over 1 2 5 10 20 50", 87, {1, 2, 5, 10, 20, 50}, {50, 20, 10, 5, 2}, false},
                      MoneyCase{"a zero denomination is refused", 37, {0, 5, 10}, {}, true},
                      MoneyCase{"a negative denomination is refused", 37, {-5, 10}, {}, true}));

TEST_F(CommonManagerTest, MoneyWithFewerSpritesThanDenominationsIsRefused) {
  SceneObject parent = SceneObject::Create("Purse");
  SceneObject tmpl = UiObject("Coin");
  platform::Log::Clear();
  // Two denominations but one sprite: the value 5 would have no picture, so nothing is created,
  // not even the pieces for 1.
  auto made = CommonManager::GenerateMoney(10, tmpl, {TestSprite(10, 10)}, {1, 5}, parent, 100);
  EXPECT_TRUE(made.empty());
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
}

TEST_F(CommonManagerTest, SetSpriteGMakesThePicture130WideWithTheSpritesAspect) {
  SceneObject b = UiObject("Prop");
  CommonManager::SetSpriteG(b, TestSprite(200, 100));
  // The width is fixed and the height follows from the sprite: 130 x 100 / 200 = 65.
  EXPECT_EQ(SizeOf(b), (platform::Vec2{130, 65}));
  CommonManager::SetSpriteG(b, TestSprite(100, 100));
  EXPECT_EQ(SizeOf(b), (platform::Vec2{130, 130}));
  CommonManager::SetSpriteG(b, TestSprite(300, 100));
  EXPECT_EQ(SizeOf(b), (platform::Vec2{130, 43}));  // 43.33 rounded down
}

TEST_F(CommonManagerTest, ResizeButtonsShrinksOneUnitKeepingTheAspectRoundedDown) {
  SceneObject b = UiObject("Prop");
  // The size comes from the rectangle passed in and not from the object, which is 130 x 130 no
  // longer nor 100 x 100 afterwards: width 130 - 1 = 129, height 129 x 65 / 130 = 64.5.
  CommonManager::resizeButtons(b, platform::Rect{0, 0, 130, 65});
  EXPECT_EQ(SizeOf(b), (platform::Vec2{129, 64}));  // 64.5 down
  CommonManager::resizeButtons(b, platform::Rect{0, 0, 0, 0});
  EXPECT_EQ(SizeOf(b), (platform::Vec2{-1, 0}));  // a flat rectangle gives no NaN
}

// A panel with its container and n buttons, filled into the class-wide fields.
struct Column {
  SceneObject panel, container;
  std::vector<SceneObject> buttons;
  Column(float panelHeight, std::vector<platform::Vec2> sizes, float startY = 40) {
    panel = UiObject("Panel3", {200, panelHeight});
    container = SceneObject::Create("Resize", panel);
    container.AddComponent<platform::RectTransform>();
    for (std::size_t i = 0; i < sizes.size(); ++i)
      buttons.push_back(UiObject("Btn" + std::to_string(i), sizes[i], container));
    // checkHeight takes no arguments and works on these static fields, so they must be filled
    // before it is called. Btns holds handles to the same objects as buttons, which is why the
    // tests can read the results through their own copy.
    CommonManager::panel3 = panel;
    CommonManager::resize = container;
    CommonManager::Btns = buttons;
    CommonManager::parentStartY = startY;
  }
  float Y(int i) const { return buttons[static_cast<std::size_t>(i)].GetTransform().LocalPosition().y; }
};

TEST_F(CommonManagerTest, FourSquareButtonsInA500PanelShrinkUntilTheyFitThenSpreadEvenly) {
  Column col(500, {{130, 130}, {130, 130}, {130, 130}, {130, 130}});
  CommonManager::checkHeight();
  // 408 usable: each shrinks to 102 x 102 (4 x 102 = 408), one unit a pass.
  for (auto& b : col.buttons) EXPECT_EQ(SizeOf(b), (platform::Vec2{102, 102}));
  EXPECT_FLOAT_EQ(CommonManager::btnHeight, 408);
  // The panel's 500 units less 77 leave 423. The buttons take 408, and the other 15 are split into
  // five equal gaps of 3: one above, one below and three between the four buttons.
  EXPECT_FLOAT_EQ(CommonManager::btnSpace, (423.0f - 408) / 5);
  // Positions are button centres measured down from the container, so the first lies half its
  // height below, at -51, and each next one 51 + 3 + 51 = 105 further down, the last at -366.
  EXPECT_FLOAT_EQ(col.Y(0), -51);
  EXPECT_FLOAT_EQ(col.Y(1), -51 - (51 + 3 + 51));
  EXPECT_FLOAT_EQ(col.Y(3), -51 - 3 * (102 + 3));
  for (auto& b : col.buttons) EXPECT_EQ(b.GetTransform().LocalPosition().x, 0);
  // The column is 408 plus three inner gaps of 3, or 417 units, which leaves 6 of the 423. Half of
  // that, 3, moves the container from its start at 40 down to 37.
  const float margin = 0.5f * (423 - (408 + 3 * 3));
  EXPECT_FLOAT_EQ(col.container.GetTransform().LocalPosition().y, 40 - margin);
}

TEST_F(CommonManagerTest, OneButtonThatFitsIsNotShrunk) {
  Column col(300, {{130, 100}});
  CommonManager::checkHeight();
  EXPECT_EQ(SizeOf(col.buttons[0]), (platform::Vec2{130, 100}));
  // 300 - 77 = 223 units, less the button's 100, leaves 123 for the two gaps, above and below:
  // 61.5 each.
  EXPECT_FLOAT_EQ(CommonManager::btnSpace, 61.5f);
  EXPECT_FLOAT_EQ(col.Y(0), -50);
  // With one button there is no inner gap, so the margin equals btnSpace and the container ends at
  // -21.5.
  EXPECT_FLOAT_EQ(col.container.GetTransform().LocalPosition().y, 40 - 61.5f);
}

TEST_F(CommonManagerTest, APanelTooShortForTheColumnStopsShrinkingAtTheFloor) {
  Column col(80, {{130, 130}, {130, 130}});  // 3 usable units, 9 needed for the gaps alone
  platform::Log::Clear();
  CommonManager::checkHeight();
  // The gaps alone need more than the panel has, so no button height could ever fit; the shrinking
  // has to end at a width of 1 or it would go on without end.
  for (auto& b : col.buttons) EXPECT_EQ(SizeOf(b).x, 1);
  // One message for the whole call, not one per button or per shrinking pass.
  ASSERT_EQ(platform::Log::Lines().size(), 1u);
  EXPECT_NE(platform::Log::Lines()[0].find("too short"), std::string::npos);
}

}  // namespace
