#include "platform/services/scratch/ScratchMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

// Clamped in float first: casting an out-of-range float is undefined. Truncation rounds
// towards zero, so one step corrects it (cheaper than the library's ceil and floor).
int CeilClamped(float v, int lo, int hi) {
  v = std::clamp(v, static_cast<float>(lo), static_cast<float>(hi));
  int i = static_cast<int>(v);
  return static_cast<float>(i) < v ? i + 1 : i;
}
int FloorClamped(float v, int lo, int hi) {
  v = std::clamp(v, static_cast<float>(lo), static_cast<float>(hi));
  int i = static_cast<int>(v);
  return static_cast<float>(i) > v ? i - 1 : i;
}

// Counts and clears the covered cells of a run. Every cell is 0 or 1, so a run is
// summed sixteen (or eight) bytes at a time; a last block that overlaps cells already
// taken reads them as clear.
unsigned TakeSpan(std::uint8_t* p, std::size_t n) {
  unsigned covered = 0;
#if defined(__SSE2__)
  if (n >= 16) {
    const __m128i zero = _mm_setzero_si128();
    __m128i sum = zero;
    auto take = [&](std::uint8_t* at) {
      __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      sum = _mm_add_epi64(sum, _mm_sad_epu8(v, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), zero);
    };
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) take(p + i);
    if (i < n) take(p + n - 16);
    return static_cast<unsigned>(_mm_cvtsi128_si32(sum) + _mm_cvtsi128_si32(_mm_srli_si128(sum, 8)));
  }
#endif
  if (n >= 8) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull, kZero = 0;
    auto take = [&](std::uint8_t* at) {
      std::uint64_t w;
      std::memcpy(&w, at, 8);
      // The top byte of the product is the sum of the bytes.
      covered += static_cast<unsigned>((w * kOnes) >> 56);
      std::memcpy(at, &kZero, 8);
    };
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) take(p + i);
    if (i < n) take(p + n - 8);
    return covered;
  }
  for (std::size_t i = 0; i < n; ++i) {
    covered += p[i];
    p[i] = 0;
  }
  return covered;
}

void Grow(ScratchMask::Region& r, int x0, int x1, int y) {
  if (r.Empty()) {
    r = {x0, y, x1, y + 1};
    return;
  }
  r.x0 = std::min(r.x0, x0);
  r.x1 = std::max(r.x1, x1);
  r.y0 = std::min(r.y0, y);
  r.y1 = std::max(r.y1, y + 1);
}

}  // namespace

void ScratchMask::Reset(int width, int height) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 1);
  cleared_ = 0;
  dirty_ = {0, 0, width_, height_};
}

void ScratchMask::Restore() { Reset(width_, height_); }

float ScratchMask::ErasedFraction() const {
  if (cells_.empty()) return 0;
  if (cleared_ == cells_.size()) return 1;
  return static_cast<float>(static_cast<double>(cleared_) / static_cast<double>(cells_.size()));
}

std::size_t ScratchMask::EraseSegment(Vec2 a, Vec2 b, float radiusX, float radiusY) {
  if (cells_.empty() || !(radiusX > 0) || !(radiusY > 0)) return 0;
  for (float v : {a.x, a.y, b.x, b.y, radiusX, radiusY})
    if (!std::isfinite(v)) return 0;
  // Squeeze y so that the brush is a circle of radius r; rows stay rows.
  const float k = radiusX / radiusY, r = radiusX, r2 = r * r;
  const float ay = a.y * k, by = b.y * k;
  const float dx = b.x - a.x, dy = by - ay;
  const float len = std::sqrt(dx * dx + dy * dy);
  // Between the two discs lies a band: along the segment and at most r to either side.
  // Where the segment is neither level nor upright, each condition is an interval of x
  // whose ends move linearly from row to row, so a row costs a few multiplications.
  const bool slanted = std::fabs(dx) > 1e-3f && std::fabs(dy) > 1e-3f;
  const float alongSlope = slanted ? -dy / dx : 0, alongWidth = slanted ? (dx * dx + dy * dy) / dx : 0;
  const float alongLo = std::min(0.0f, alongWidth), alongHi = std::max(0.0f, alongWidth);
  const float besideSlope = slanted ? dx / dy : 0, besideHalf = slanted ? std::fabs(r * len / dy) : 0;
  // A level or upright segment: its band is a plain rectangle.
  const float boxX0 = std::min(a.x, b.x) - (std::fabs(dy) > 1e-3f ? r : 0);
  const float boxX1 = std::max(a.x, b.x) + (std::fabs(dy) > 1e-3f ? r : 0);
  const float boxY0 = std::min(ay, by) - (std::fabs(dx) > 1e-3f ? r : 0);
  const float boxY1 = std::max(ay, by) + (std::fabs(dx) > 1e-3f ? r : 0);

  const float top = std::min(a.y, b.y) - radiusY, bottom = std::max(a.y, b.y) + radiusY;
  const int j0 = CeilClamped(top - 0.5f, 0, height_);
  const int j1 = FloorClamped(bottom - 0.5f, -1, height_ - 1);
  // Locals: stores through the cells may alias members, which would be read again.
  const int width = width_;
  std::uint8_t* const cells = cells_.data();
  Region dirty = dirty_;
  std::size_t fresh = 0;
  for (int j = j0; j <= j1; ++j) {
    const float y = (static_cast<float>(j) + 0.5f) * k;
    float lo = kFar, hi = -kFar;
    const float ea = r2 - (y - ay) * (y - ay), eb = r2 - (y - by) * (y - by);
    if (ea >= 0) {
      const float h = std::sqrt(ea);
      lo = a.x - h;
      hi = a.x + h;
    }
    if (eb >= 0) {
      const float h = std::sqrt(eb);
      lo = std::min(lo, b.x - h);
      hi = std::max(hi, b.x + h);
    }
    if (slanted) {
      const float rel = y - ay;
      const float x0 = a.x + rel * alongSlope, c = a.x + rel * besideSlope;
      const float bl = std::max(x0 + alongLo, c - besideHalf), bh = std::min(x0 + alongHi, c + besideHalf);
      if (bl <= bh) {
        lo = std::min(lo, bl);
        hi = std::max(hi, bh);
      }
    } else if (len > 1e-6f && y >= boxY0 && y <= boxY1) {
      lo = std::min(lo, boxX0);
      hi = std::max(hi, boxX1);
    }
    const int i0 = CeilClamped(lo - 0.5f, 0, width);
    const int i1 = FloorClamped(hi - 0.5f, -1, width - 1);
    if (i1 < i0) continue;
    std::uint8_t* row = cells + static_cast<std::size_t>(j) * static_cast<std::size_t>(width);
    const unsigned covered = TakeSpan(row + i0, static_cast<std::size_t>(i1 - i0 + 1));
    if (covered == 0) continue;
    fresh += covered;
    Grow(dirty, i0, i1 + 1, j);
  }
  dirty_ = dirty;
  cleared_ += fresh;
  return fresh;
}

std::size_t ScratchMask::Recount() const {
  std::size_t covered = 0;
  for (int j = 0; j < height_; ++j) {
    const std::uint8_t* row = cells_.data() + Index(0, j);
    unsigned n = 0;
    for (int i = 0; i < width_; ++i) n += row[i];
    covered += n;
  }
  return cells_.size() - covered;
}

ScratchMask::Region ScratchMask::TakeDirty() {
  Region r = dirty_;
  dirty_ = {};
  return r;
}

}  // namespace platform
