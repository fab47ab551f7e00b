// Scratch card: the erase-progress update of one drag event on a 512 x 512 mask, kept
// as a running count of newly cleared cells, against recounting the whole mask: for the
// whole event (brush stamp and progress) and for the progress step alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/RegisterPlatformTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/services/scratch/ScratchMask.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::ScratchMask;
using platform::Vec2;

constexpr int kSide = 512;
constexpr float kBrush = 24;          // cells: a finger on a card about 640 layout units wide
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

// A whole drag event as the game pays it: a card of 512 x 512 cells rubbed, its picture
// brought up to date and uploaded to a streaming texture of the software renderer, either
// the changed rows (what the renderer does) or the whole picture.
void CardDrag(benchmark::State& state, bool wholePicture) {
  platform::Log::SetEcho(false);
  platform::RegisterPlatformTypes();
  platform::EngineOptions o;
  o.memorySettings = true;
  o.seed = 1;
  platform::Engine engine(o);
  auto file = std::filesystem::temp_directory_path() / ("sleepover-scratch-" + std::to_string(::getpid()) + ".png");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 255, 255));
  IMG_SavePNG(s, file.c_str());
  SDL_FreeSurface(s);
  auto card = platform::SceneObject::Create("Card");
  card.AddComponent<platform::RectTransform>()->SetSizeDelta({kSide, kSide});
  auto* c = card.AddComponent<platform::ScratchCard>();
  c->brushRadius = kBrush;
  c->SetCover(engine.Assets().AddSprite("bench_cover", kSide, kSide, 200, file));
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, kSide, kSide);
  platform::Renderer::UploadRows(t, c->Picture(), true);
  const auto points = Stroke();
  auto world = [](Vec2 p) { return platform::Vec3{p.x - kSide / 2.0f, kSide / 2.0f - p.y, 0}; };
  std::size_t i = 0;
  for (auto _ : state) {
    if (++i == points.size()) {
      i = 1;
      c->ResetCover();
    }
    c->EraseAlong(world(points[i - 1]), world(points[i]));
    platform::PixelPicture::View v = c->Picture();
    if (wholePicture) SDL_UpdateTexture(t, nullptr, v.rgba, v.width * 4);
    else platform::Renderer::UploadRows(t, v, false);
    benchmark::DoNotOptimize(v.version);
  }
  state.counters["progress"] = c->Progress();
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
  std::filesystem::remove(file);
}

void BM_CardDragUploadChangedRows(benchmark::State& state) { CardDrag(state, false); }
BENCHMARK(BM_CardDragUploadChangedRows)->Unit(benchmark::kMicrosecond);
void BM_CardDragUploadWholePicture(benchmark::State& state) { CardDrag(state, true); }
BENCHMARK(BM_CardDragUploadWholePicture)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
