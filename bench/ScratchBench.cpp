// Scratch card: the erase-progress update of one drag event on a 512 x 512 mask, kept
// as a running count of newly cleared cells, against recounting the whole mask: for the
// whole event (brush stamp and progress) and for the progress step alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/services/scratch/ScratchMask.h"

namespace {

using platform::ScratchMask;
using platform::Vec2;

constexpr int kSide = 512;
constexpr float kBrush = 24;        // cells: a finger on a card about 640 layout units wide
constexpr int kEventsPerCard = 4096;  // then the card is covered again

// Drag points of a finger rubbing over the card: a slowly turning loop, about 8 cells
// between successive events.
std::vector<Vec2> Stroke() {
  std::vector<Vec2> p;
  for (int i = 0; i <= kEventsPerCard; ++i) {
    float t = static_cast<float>(i) * 0.021f;
    p.push_back({256 + 220 * std::sin(t * 1.7f) * std::cos(t * 0.13f), 256 + 220 * std::sin(t * 1.1f + 0.5f)});
  }
  return p;
}

template <class Progress>
void RunDrag(benchmark::State& state, Progress progress) {
  const auto points = Stroke();
  ScratchMask mask;
  mask.Reset(kSide, kSide);
  std::size_t i = 0;
  float sum = 0;
  for (auto _ : state) {
    if (++i == points.size()) {
      i = 1;
      mask.Restore();
    }
    mask.EraseSegment(points[i - 1], points[i], kBrush, kBrush);
    sum += progress(mask);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["progress"] = mask.ErasedFraction();
}

void BM_DragEventRunningCount(benchmark::State& state) {
  RunDrag(state, [](const ScratchMask& m) { return m.ErasedFraction(); });
}
BENCHMARK(BM_DragEventRunningCount)->Unit(benchmark::kMicrosecond);

void BM_DragEventFullRecount(benchmark::State& state) {
  RunDrag(state, [](const ScratchMask& m) {
    return static_cast<float>(static_cast<double>(m.Recount()) / static_cast<double>(m.CellCount()));
  });
}
BENCHMARK(BM_DragEventFullRecount)->Unit(benchmark::kMicrosecond);

// The progress step alone, on a card half rubbed away: the running count against a recount.
ScratchMask HalfErased() {
  ScratchMask mask;
  mask.Reset(kSide, kSide);
  const auto points = Stroke();
  for (std::size_t i = 1; i < points.size() / 2; ++i) mask.EraseSegment(points[i - 1], points[i], kBrush, kBrush);
  return mask;
}

void BM_ProgressRunningCount(benchmark::State& state) {
  const ScratchMask mask = HalfErased();
  for (auto _ : state) benchmark::DoNotOptimize(mask.ErasedFraction());
}
BENCHMARK(BM_ProgressRunningCount)->Unit(benchmark::kNanosecond);

void BM_ProgressFullRecount(benchmark::State& state) {
  const ScratchMask mask = HalfErased();
  for (auto _ : state)
    benchmark::DoNotOptimize(static_cast<double>(mask.Recount()) / static_cast<double>(mask.CellCount()));
}
BENCHMARK(BM_ProgressFullRecount)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
