/*
 * Checks the mask against an independent cell-by-cell model of the brush and against its own full
 * recount. The parameterised test compares a single stroke with InBrush over a 64 by 48 mask,
 * while the plain tests cover long runs of strokes, the erased fraction, refused input and the
 * dirty region. A mask needs Reset with a size before a stroke can clear anything, and one mask is
 * left without it to show that strokes on it clear nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "platform/services/scratch/ScratchMask.h"

using platform::ScratchMask;
using platform::Vec2;

namespace {

// The brush by definition: a cell goes when its centre is within the ellipse swept along
// the segment (checked in the squeezed space where the ellipse is a circle).
bool InBrush(int i, int j, Vec2 a, Vec2 b, float rx, float ry) {
  // Stretching y by rx / ry makes the ellipse a circle of radius rx. With the 6 by 3 brush k is 2,
  // so a centre 3 above a dot lands 6 away, exactly on the rim.
  const float k = rx / ry;
  Vec2 p{static_cast<float>(i) + 0.5f, (static_cast<float>(j) + 0.5f) * k};
  Vec2 a2{a.x, a.y * k}, b2{b.x, b.y * k}, d = b2 - a2;
  float len2 = d.x * d.x + d.y * d.y;
  // A dot has equal ends and len2 of 0; t then stays 0 and the distance is taken to the point
  // itself instead of dividing by zero.
  float t = len2 > 0 ? ((p.x - a2.x) * d.x + (p.y - a2.y) * d.y) / len2 : 0;
  // Past either end the distance is measured to that end, which gives the stroke its rounded caps.
  t = std::clamp(t, 0.0f, 1.0f);
  return Vec2::Distance(p, a2 + d * t) <= rx;
}

struct Stroke {
  const char* what;
  Vec2 a, b;
  float rx, ry;
};

class ScratchMaskStrokeTest : public ::testing::TestWithParam<Stroke> {};

TEST_P(ScratchMaskStrokeTest, ClearsExactlyTheCellsUnderTheSweptBrush) {
  const Stroke s = GetParam();
  ScratchMask m;
  m.Reset(64, 48);
  std::size_t fresh = m.EraseSegment(s.a, s.b, s.rx, s.ry);
  std::size_t mismatches = 0;
  for (int j = 0; j < 48; ++j)
    for (int i = 0; i < 64; ++i) {
      // Centres right on the rim may go either way with rounding.
      bool surelyIn = InBrush(i, j, s.a, s.b, s.rx * 0.999f, s.ry * 0.999f);
      // Cells that are neither surely in nor surely out are not judged. For a radius of 6 that is
      // the thin ring between 5.994 and 6.006.
      bool surelyOut = !InBrush(i, j, s.a, s.b, s.rx * 1.001f, s.ry * 1.001f);
      bool cleared = !m.Covered(i, j);
      if ((surelyIn && !cleared) || (surelyOut && cleared)) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0u);
  EXPECT_EQ(fresh, m.ClearedCount());
  EXPECT_EQ(m.ClearedCount(), m.Recount());
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScratchMaskStrokeTest,
                         ::testing::Values(Stroke{"dot", {20.3f, 20.7f}, {20.3f, 20.7f}, 6, 6},
                                           Stroke{"level", {5, 10}, {50, 10}, 4, 4},
                                           Stroke{"upright", {30, 2}, {30, 40}, 5, 5},
                                           Stroke{"slanted", {3, 44}, {60, 4}, 3.5f, 3.5f},
                                           Stroke{"short slant", {30, 20}, {31.2f, 21.9f}, 7, 7},
                                           Stroke{"elliptic", {10, 30}, {40, 12}, 6, 3},
                                           Stroke{"past the edges", {-20, -10}, {90, 70}, 8, 8},
                                           Stroke{"outside entirely", {-50, -50}, {-30, -20}, 5, 5}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so "short
                           // slant" becomes "short_slant". Two strokes must not end up with the
                           // same name.
                           std::string n = info.param.what;
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(ScratchMaskTest, RunningCountMatchesARecountThroughManyStrokes) {
  ScratchMask m;
  m.Reset(128, 96);
  // The fixed seed repeats the same sequence on every run, and the ranges reach 10 past each side
  // so that strokes also cross the border.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-10, 138), y(-10, 106), r(0.5f, 12);
  Vec2 last{64, 48};
  for (int i = 0; i < 300; ++i) {
    Vec2 next{x(rng), y(rng)};
    float radius = r(rng);
    m.EraseSegment(last, next, radius, radius * 0.8f);
    last = next;
    // ASSERT stops at the first stroke where the running count drifts, which names the stroke that
    // caused it.
    ASSERT_EQ(m.ClearedCount(), m.Recount()) << "after stroke " << i;
  }
  EXPECT_GT(m.ErasedFraction(), 0.5f);
}

TEST(ScratchMaskTest, FractionRunsFromZeroToExactlyOneAndRestoreCoversAgain) {
  ScratchMask m;
  m.Reset(10, 10);
  EXPECT_EQ(m.ErasedFraction(), 0.0f);
  m.EraseSegment({5, 5}, {5, 5}, 3, 3);
  EXPECT_GT(m.ErasedFraction(), 0.0f);
  EXPECT_LT(m.ErasedFraction(), 1.0f);
  // No cell centre is more than 4.5 from this segment, so a radius of 20 takes all 100 cells and
  // the fraction can be compared with 1 exactly.
  m.EraseSegment({0, 5}, {10, 5}, 20, 20);
  EXPECT_EQ(m.ErasedFraction(), 1.0f);
  EXPECT_EQ(m.EraseSegment({5, 5}, {6, 6}, 20, 20), 0u);  // nothing left to clear

  m.Restore();
  EXPECT_EQ(m.ClearedCount(), 0u);
  EXPECT_TRUE(m.Covered(0, 0));
}

TEST(ScratchMaskTest, BadStrokesClearNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  ScratchMask m;
  m.Reset(16, 16);
  EXPECT_EQ(m.EraseSegment({nan, 3}, {4, 4}, 3, 3), 0u);
  EXPECT_EQ(m.EraseSegment({inf, 3}, {4, 4}, 3, 3), 0u);
  EXPECT_EQ(m.EraseSegment({4, 4}, {5, 5}, 0, 3), 0u);
  EXPECT_EQ(m.EraseSegment({4, 4}, {5, 5}, -2, 3), 0u);
  EXPECT_EQ(m.EraseSegment({4, 4}, {5, 5}, nan, 3), 0u);
  // These ends are finite, but their distance of 2e30 overflows a float when squared, so a check
  // for finite coordinates alone would not catch this stroke.
  EXPECT_EQ(m.EraseSegment({1e30f, 1e30f}, {-1e30f, 1e30f}, 3, 3), 0u);
  EXPECT_EQ(m.ClearedCount(), 0u);

  ScratchMask empty;
  EXPECT_EQ(empty.EraseSegment({0, 0}, {1, 1}, 5, 5), 0u);
  EXPECT_EQ(empty.ErasedFraction(), 0.0f);
}

TEST(ScratchMaskTest, DirtyRegionBoundsTheChangedCellsAndIsTakenOnce) {
  ScratchMask m;
  m.Reset(32, 32);
  // Without this take, the region read below would still include the reset and break the tight
  // bounds at the end.
  m.TakeDirty();  // the whole mask after a reset
  m.EraseSegment({10, 10}, {14, 12}, 2, 2);
  auto r = m.TakeDirty();
  ASSERT_FALSE(r.Empty());
  for (int j = 0; j < 32; ++j)
    for (int i = 0; i < 32; ++i)
      if (!m.Covered(i, j)) {
        // x1 and y1 lie one past the last cell, hence the strict comparison.
        EXPECT_TRUE(i >= r.x0 && i < r.x1 && j >= r.y0 && j < r.y1) << i << "," << j;
      }
  // The brush spans x from 8 to 16, so the tightest region is 8 to 16; one spare cell on either
  // side is allowed.
  EXPECT_GE(r.x0, 7);
  EXPECT_LE(r.x1, 17);
  EXPECT_TRUE(m.TakeDirty().Empty());
}

}  // namespace
