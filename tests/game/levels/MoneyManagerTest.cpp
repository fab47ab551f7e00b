// The money level in the real scene: the breakdown of the stored sum, drops that land
// and drops that glide back, and the ending in both modes.
#include "game/levels/MoneyManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/ObjManager.h"
#include "platform/core/Log.h"
#include "platform/media/ParticleSystem.h"
#include "platform/settings/StoredSettings.h"
#include "tests/support/MoneyScene.h"

using namespace game;
using platform::Vec3;

namespace {

class MoneyManagerTest : public testing_support::MoneyScene {};

// One stored sum with the sprites its pieces must show, in the order in which they are laid out.
struct Breakdown {
  const char* name;
  int stored;  // -1: nothing stored
  std::vector<const char*> sprites;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; failures then print the case name instead of raw bytes.
void PrintTo(const Breakdown& b, std::ostream* os) { *os << b.name; }

class BreakdownTest : public MoneyManagerTest, public ::testing::WithParamInterface<Breakdown> {};

TEST_P(BreakdownTest, TheSumIsLaidOutLargestFirstAndTheLevelEndsWithItsLastPiece) {
  const Breakdown& b = GetParam();
  // The -1 case skips the write on purpose, so the level has to fall back on its own default sum
  // of 87.
  if (b.stored >= 0) platform::StoredSettings::SetInt("Money", b.stored);
  ASSERT_TRUE(Play(kStart));
  auto& m = Money();
  // The counter starts at the number of pieces laid out and falls by one with each landing, which
  // is what later decides the ending.
  ASSERT_EQ(m.coinCount, static_cast<int>(b.sprites.size()));
  ASSERT_EQ(m.pieces.size(), b.sprites.size());
  for (std::size_t i = 0; i < b.sprites.size(); ++i) {
    EXPECT_EQ(SpriteOf(Piece(static_cast<int>(i))), b.sprites[i]) << i;
    // Laid out over the one-unit square at and to the lower left of the scatter centre.
    Vec3 d = Pos(Piece(static_cast<int>(i))) - Pos("Pieces");
    // Each axis is checked separately, so a piece may sit at any of the four corners: its offset
    // from the centre is 0 or -1 in x, and 0 or -1 in y.
    EXPECT_TRUE((d.x == 0 || std::abs(d.x + 1) < 1e-4f) && (d.y == 0 || std::abs(d.y + 1) < 1e-4f)) << i;
  }
  EXPECT_FALSE(Active("MoneyPiece")) << "the template itself stays hidden";

  // The drops run from the last piece to the first. With 87 that is 4, 3, 2, 1, 0, and before
  // piece i the counter still stands at i + 1, so the buttons have to be hidden at the top of
  // every round.
  for (int i = m.coinCount - 1; i >= 0; --i) {
    EXPECT_FALSE(Active("NextButtons")) << "before piece " << i;
    ASSERT_TRUE(Play(DropInPurse(i)));
    // The distance must be exactly zero: a landed piece takes the position of the mouth itself
    // instead of staying where it was let go.
    EXPECT_EQ(Vec3::Distance(Pos(Piece(i)), Pos("PurseMouth")), 0.0f) << "snapped into place: " << i;
  }
  EXPECT_EQ(m.coinCount, 0);
  EXPECT_TRUE(Active("NextButtons"));
  EXPECT_TRUE(Active("Flowers"));
  // The whole log is counted, so an ending that ran twice would fail here even though the buttons
  // and flowers would look the same.
  auto lines = platform::Log::Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Finished"), 1);
}

// Each sum is split greedily: 87 is 50 + 20 + 10 + 5 + 2, 88 needs one more coin of 1, and 44 is
// 20 + 20 + 2 + 2, which shows that a value may be used more than once.
INSTANTIATE_TEST_SUITE_P(
    Sums, BreakdownTest,
    ::testing::Values(
        Breakdown{"Default87", -1, {"money_note_50", "money_note_20", "money_note_10", "money_coin_5", "money_coin_2"}},
        Breakdown{"Stored88",
                  88,
                  {"money_note_50", "money_note_20", "money_note_10", "money_coin_5", "money_coin_2", "money_coin_1"}},
        Breakdown{"Stored44", 44, {"money_note_20", "money_note_20", "money_coin_2", "money_coin_2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyManagerTest, ALandedPieceSparklesAndCannotBePickedUpOrCountedAgain) {
  // Piece 4 is the last of the five that the default 87 yields, the coin of 2, so one landing
  // takes the counter from 5 to 4.
  ASSERT_TRUE(Play(kStart + DropInPurse(4)));
  auto& m = Money();
  EXPECT_EQ(m.coinCount, 4);
  auto* group = Obj(Piece(4)).GetComponent<platform::CanvasGroup>();
  EXPECT_FALSE(group->interactable);
  EXPECT_FALSE(group->blocksRaycasts);
  EXPECT_EQ(Vec3::Distance(Pos("Sparkle"), Pos("PurseMouth")), 0.0f);
  EXPECT_EQ(Obj("Sparkle").GetComponent<platform::ParticleSystem>()->ParticleCount(), 30);

  const Vec3 placed = Pos(Piece(4));
  // The piece is tried in two ways. The drag goes through the input path, which its canvas group
  // now blocks; the direct HitTest call goes around input, so the level itself must refuse to
  // count a piece that still lies on its place.
  ASSERT_TRUE(Play(DragBy(4, {-3, 1, 0}) + "wait 0.5\ncall Money:MoneyManager.HitTest Money4\n"));
  EXPECT_EQ(Pos(Piece(4)), placed);
  EXPECT_EQ(m.coinCount, 4);
}

struct Miss {
  const char* name;
  float fromMouth;  // world units to the left of the purse's mouth
  bool lands;
};
void PrintTo(const Miss& m, std::ostream* os) { *os << m.name; }

class MoneyDropDistanceTest : public MoneyManagerTest, public ::testing::WithParamInterface<Miss> {};

// The limit is one world unit from the mouth, and the cases at 0.9 and 1.1 hold it from both
// sides.
TEST_P(MoneyDropDistanceTest, OnlyADropWithinOneUnitOfThePlaceLands) {
  ASSERT_TRUE(Play(kStart));
  const Vec3 home = Pos(Piece(4));
  const Vec3 at = Pos("PurseMouth") - Vec3(GetParam().fromMouth, 0, 0);
  // DragBy takes an offset and not a target, hence the subtraction of home. The wait gives a
  // missed piece time to finish its glide before positions are compared.
  ASSERT_TRUE(Play(DragBy(4, at - home) + "wait 0.4\n"));
  if (GetParam().lands) {
    EXPECT_EQ(Money().coinCount, 4);
    EXPECT_EQ(Pos(Piece(4)), Pos("PurseMouth"));
  } else {
    EXPECT_EQ(Money().coinCount, 5);
    EXPECT_LT(Vec3::Distance(Pos(Piece(4)), home), 1e-4f) << "back where it was laid out";
    // A miss must leave the piece usable, unlike a landing, which switches its group off.
    EXPECT_TRUE(Obj(Piece(4)).GetComponent<platform::CanvasGroup>()->interactable);
  }
}

INSTANTIATE_TEST_SUITE_P(Distances, MoneyDropDistanceTest,
                         ::testing::Values(Miss{"OnTheMouth", 0, true}, Miss{"JustInside", 0.9f, true},
                                           Miss{"JustOutside", 1.1f, false}, Miss{"FarAway", 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoneyManagerTest, AMissedDropGoesBackToWhereThePieceWasLaidOutNotToWhereTheDragBegan) {
  ASSERT_TRUE(Play(kStart));
  const Vec3 home = Pos(Piece(4));
  // Caught again halfway through its glide back, and dropped far off once more.
  ASSERT_TRUE(Play(DragBy(4, {0, 3, 0}) + "wait 0.15\n"));
  const Vec3 caught = Pos(Piece(4));
  // This guards the test itself: had the piece already reached home, the second drag would begin
  // there and could not tell the two starting points apart.
  ASSERT_GT(Vec3::Distance(caught, home), 0.5f);
  ASSERT_TRUE(Play(DragBy(4, {-2, 1, 0}) + "wait 0.4\n"));
  EXPECT_LT(Vec3::Distance(Pos(Piece(4)), home), 1e-4f);
  // myStartPos is kept in local coordinates while home is a world position, so it is compared with
  // the local position of the piece.
  EXPECT_EQ(Obj(Piece(4)).GetComponent<ObjManager>()->myStartPos, Obj(Piece(4)).GetTransform().LocalPosition());
  EXPECT_EQ(Money().coinCount, 5);
}

TEST_F(MoneyManagerTest, APieceWhosePlaceDoesNotExistIsNamedInTheLogAndGoesBack) {
  // The group is changed after the level has laid out its pieces, so only the lookup at the drop
  // meets the unknown place.
  ASSERT_TRUE(Play(kStart + std::string("set value Money4:ObjManager.myGroup 3\n")));
  const Vec3 home = Pos(Piece(4));
  // The drop is right at the purse, where this piece would normally land, so the unknown place is
  // the only reason for it to go back.
  ASSERT_TRUE(Play(DropInPurse(4) + "wait 0.4\nexpect log \"'Money4' belongs to place 3\"\n"));
  EXPECT_EQ(Money().coinCount, 5);
  EXPECT_LT(Vec3::Distance(Pos(Piece(4)), home), 1e-4f);
}

TEST_F(MoneyManagerTest, CheckOnlyWritesItsLine) {
  ASSERT_TRUE(Play(kStart + std::string("tap PurseFront\nexpect log \"ClickCheck\"\n")));
  EXPECT_EQ(Money().coinCount, 5);
}

// The two button names are children of NextButtons, and after is a script line that is run once
// the shown button has been tapped.
struct Ending {
  const char* mode;
  const char* shown;
  const char* hidden;
  const char* after;
};
void PrintTo(const Ending& e, std::ostream* os) { *os << e.mode; }

class MoneyEndingTest : public MoneyManagerTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(MoneyEndingTest, TheButtonOfTheModeLeadsOn) {
  CommonManager::GameMode = GetParam().mode;
  ASSERT_TRUE(Play(kStart));
  // All pieces have to be dropped first, because the buttons appear only with the last one; the
  // wait lets the ending play before the tap.
  ASSERT_TRUE(Play(DropAll() + "wait 0.8\n"));
  EXPECT_TRUE(Active(std::string("Canvas/NextButtons/") + GetParam().shown));
  EXPECT_FALSE(Active(std::string("Canvas/NextButtons/") + GetParam().hidden));
  ASSERT_TRUE(Play(std::string("tap NextButtons/") + GetParam().shown + "\nwait 0.5\n" + GetParam().after));
}

// Story goes on to the pillow fight, while Level returns to the mode menu.
INSTANTIATE_TEST_SUITE_P(Modes, MoneyEndingTest,
                         ::testing::Values(Ending{"Story", "Story", "Level", "expect scene PillowFight\n"},
                                           Ending{"Level", "Level", "Story", "expect scene Modes\n"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
