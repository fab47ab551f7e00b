/*
 * Turns finger movement into cleared mask cells and the mask into a picture whose erased parts are
 * transparent. Pointer events handle a drag on the card, Update handles one that began elsewhere,
 * and both go through EraseAlong. The mask, coverPixels_ and pixels_ share one size and are remade
 * together by Rebuild. Picture applies the mask's changed area to pixels_ and then forgets it, so
 * each view describes only the changes since the call before.
 */
#include "platform/services/scratch/ScratchCard.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/EventSystem.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/render/PictureDecoder.h"
#include "platform/render/PictureHints.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

// A decoded picture's pixels at the mask's size, RGBA rows top first.
bool SizedPixels(SDL_Surface* loaded, int w, int h, std::vector<std::uint8_t>& out, std::string& why) {
  // The conversion makes a new surface, so the loaded one stays the caller's to free. When no
  // resizing is needed, sized is the same surface as rgba, and the frees below take care not to
  // release it twice.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_Surface* sized = rgba && (rgba->w != w || rgba->h != h)
                           ? SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)
                           : rgba;
  bool ok = sized != nullptr;
  if (ok && sized != rgba) ok = SDL_SoftStretchLinear(rgba, nullptr, sized, nullptr) == 0;
  if (ok) {
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    // Copied row by row because a surface's pitch may be larger than w * 4, while the output has
    // no padding.
    for (int y = 0; y < h; ++y)
      std::memcpy(out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) * 4,
                  static_cast<const std::uint8_t*>(sized->pixels) + static_cast<std::size_t>(y) * sized->pitch,
                  static_cast<std::size_t>(w) * 4);
  } else {
    why = SDL_GetError();
  }
  if (sized && sized != rgba) SDL_FreeSurface(sized);
  if (rgba) SDL_FreeSurface(rgba);
  return ok;
}

// The cover's pixels at the mask's size; false with a reason when the picture file cannot
// be read (an in-memory sprite has no file and no reason). With a renderer, the picture
// comes from its decoder (at the art density it draws, often decoded ahead by then).
bool LoadPixels(const Sprite& sprite, int w, int h, std::vector<std::uint8_t>& out, std::string& why) {
  const SpriteAsset* asset = sprite.Asset();
  if (!asset || asset->file.empty()) return false;
  Engine* engine = Engine::CurrentOrNull();
  if (auto* decoder = engine ? engine->Service<PictureDecoder>() : nullptr) {
    bool ok = false;
    // Two things can fail here: Read itself, and the sizing inside the callback, which reports
    // through ok. The callback writes to locals by reference, so it has to run before Read
    // returns.
    if (!decoder->Read(
            asset->file.string(), [&](SDL_Surface* s) { ok = SizedPixels(s, w, h, out, why); }, &why))
      return false;
    return ok;
  }
  SDL_Surface* loaded = IMG_Load(asset->file.string().c_str());
  if (!loaded) {
    why = IMG_GetError();
    return false;
  }
  const bool ok = SizedPixels(loaded, w, h, out, why);
  SDL_FreeSurface(loaded);
  return ok;
}

}  // namespace

void ScratchCard::Reflect(TypeBuilder<ScratchCard>& t) {
  t.Field("cover", &ScratchCard::cover)
      .Field("brushRadius", &ScratchCard::brushRadius)
      .Field("eraseEnabled", &ScratchCard::eraseEnabled)
      .Field("eraseUnderOtherDrags", &ScratchCard::eraseUnderOtherDrags)
      .Field("raycastTarget", &ScratchCard::raycastTarget)
      .Field("color", &ScratchCard::color)
      .Field("onEraseProgress", &ScratchCard::onEraseProgress)
      .ReadOnly("progress", &ScratchCard::Progress)
      .Op("ResetCover", &ScratchCard::ResetCover);
  // Its cover is read into the mask, not drawn: left decoded for that read.
  PictureHints::RegisterPixelReader("ScratchCard");
}

void ScratchCard::Awake() { Rebuild(); }

// Rebuilds even when the sprite is the one already shown, unlike SyncCover. The old progress is
// taken first, so a half-erased card reports its fall to 0.
void ScratchCard::SetCover(const Sprite& sprite) {
  cover = sprite;
  float before = Progress();
  Rebuild();
  Report(before);
}

void ScratchCard::SyncCover() {
  // The field may have been set directly (scene file, automation, code).
  if (built_ == cover) return;
  float before = Progress();
  Rebuild();
  Report(before);
}

// Restoring marks the whole mask as changed, so the next Picture call brings the cover's alpha
// back without reading the file again.
void ScratchCard::ResetCover() {
  float before = Progress();
  mask_.Restore();
  Report(before);
}

void ScratchCard::Rebuild() {
  // Recorded before loading, so a cover that cannot be read is not tried again by SyncCover on
  // every update.
  built_ = cover;
  coverPixels_.clear();
  pixels_.clear();
  int w = cover.PixelWidth(), h = cover.PixelHeight();
  if (w <= 0 || h <= 0) {
    mask_.Reset(0, 0);
    return;
  }
  // Scales down only, keeping the proportions: 2048 x 1024 becomes 512 x 256, and 300 x 200 stays
  // as it is. A very thin cover such as 4000 x 2 would round to a height of 0, so each side is
  // kept at 1 or more.
  const double scale = std::min(1.0, static_cast<double>(kMaxMaskSide) / std::max(w, h));
  w = std::max(1, static_cast<int>(std::lround(w * scale)));
  h = std::max(1, static_cast<int>(std::lround(h * scale)));
  mask_.Reset(w, h);
  std::string why;
  // If this fails, pixels_ stays empty and Picture returns an empty view, while the mask still
  // counts what is erased.
  if (LoadPixels(cover, w, h, coverPixels_, why)) {
    pixels_ = coverPixels_;
  } else if (!why.empty()) {
    Log::Write("ScratchCard on '" + Object().Path() + "': cover '" + cover.Name() + "' cannot be read from " +
               cover.Asset()->file.string() + ": " + why + "; the card erases but shows nothing");
  }
  // The new pixels already match a fully covered mask, so the area marked by Reset is dropped;
  // wholeChanged_ announces the new picture instead.
  mask_.TakeDirty();
  wholeChanged_ = true;
  ++version_;
}

bool ScratchCard::GateOpen() const { return eraseEnabled && (!gate_ || gate_()); }

bool ScratchCard::ToCells(const Vec3& world, Vec2& cell, Vec2& radius) const {
  Vec2 size{100, 100}, pivot{0.5f, 0.5f};
  if (auto* r = GetComponent<RectTransform>()) {
    size = r->SizeDelta();
    pivot = r->Pivot();
  }
  // Written as "not greater than zero" so that NaN is refused along with zero and negative sizes.
  if (!(size.x > 0) || !(size.y > 0) || mask_.CellCount() == 0) return false;
  Vec3 local = GetTransform().InverseTransformPoint(world);
  const float w = static_cast<float>(mask_.Width()), h = static_cast<float>(mask_.Height());
  // The pivot moves the origin to the rectangle's corner, and y is flipped because mask rows run
  // downwards. With a 100 x 100 card, a centred pivot and a 200 x 200 mask, the local point (25,
  // 25) gives cell (150, 50), and a brush radius of 30 gives 60 cells.
  cell = {(local.x / size.x + pivot.x) * w, (1 - (local.y / size.y + pivot.y)) * h};
  radius = {brushRadius * w / size.x, brushRadius * h / size.y};
  return true;
}

void ScratchCard::EraseAlong(const Vec3& fromWorld, const Vec3& toWorld) {
  SyncCover();
  if (!GateOpen()) return;
  Vec2 a, b, radius;
  if (!ToCells(fromWorld, a, radius) || !ToCells(toWorld, b, radius)) return;
  float before = Progress();
  if (mask_.EraseSegment(a, b, radius.x, radius.y) > 0) Report(before);
}

// An exact comparison is enough, since equal cell counts give the same fraction. Replacing one
// untouched cover by another therefore raises no event.
void ScratchCard::Report(float before) {
  float now = Progress();
  if (now != before) onEraseProgress.Invoke(Arg(now));
}

bool ScratchCard::HandlesPointer(PointerEventKind kind) const { return kind != PointerEventKind::Click; }

void ScratchCard::OnPointer(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEventKind::Down:
      // Marks the press as the card's own, which keeps Update from erasing along the same drag
      // again.
      direct_ = true;
      last_ = e.world;
      // A segment of no length still clears one full brush print, so a tap erases too.
      EraseAlong(e.world, e.world);
      break;
    case PointerEventKind::BeginDrag:
    case PointerEventKind::Drag:
      direct_ = true;
      // Erasing from the previous position closes the gaps a fast finger would leave between
      // events.
      EraseAlong(last_, e.world);
      last_ = e.world;
      break;
    case PointerEventKind::EndDrag:
    case PointerEventKind::Up:
    case PointerEventKind::Click:
      direct_ = false;
      break;
  }
}

void ScratchCard::Update() {
  SyncCover();
  EventSystem& es = EventSystem::Of(Engine::Current());
  if (!eraseUnderOtherDrags || direct_ || !es.ScenePressed() || !es.Dragging()) {
    // Forgetting the carried position makes the next drag start where it enters, not with a stripe
    // from where the last one stopped.
    carried_ = false;
    // Ends the direct drag even if no Up event reached the card.
    if (!es.Pressed()) direct_ = false;
    return;
  }
  Vec3 here = es.WorldAt(es.Position());
  EraseAlong(carried_ ? carriedLast_ : here, here);
  carriedLast_ = here;
  carried_ = true;
}

PixelPicture::View ScratchCard::Picture() {
  View v;
  if (pixels_.empty()) return v;
  ScratchMask::Region r = mask_.TakeDirty();
  if (!r.Empty()) {
    const std::uint8_t* cells = mask_.Cells();
    const auto w = static_cast<std::size_t>(mask_.Width());
    for (int y = r.y0; y < r.y1; ++y)
      for (int x = r.x0; x < r.x1; ++x) {
        std::size_t i = static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x);
        // Only alpha changes, and it comes back from the untouched copy: a cover pixel with alpha
        // 128 goes to 0 when cleared and to 128 again after a reset, not to 255.
        pixels_[i * 4 + 3] = cells[i] ? coverPixels_[i * 4 + 3] : 0;
      }
    ++version_;
  }
  // After a rebuild the row range is left at the view's defaults. Otherwise it holds the changed
  // rows, with 0 to 0 when nothing changed.
  if (wholeChanged_) {
    wholeChanged_ = false;
  } else {
    v.changedTop = r.Empty() ? 0 : r.y0;
    v.changedBottom = r.Empty() ? 0 : r.y1;
  }
  v.id = pictureId_;
  v.version = version_;
  v.width = mask_.Width();
  v.height = mask_.Height();
  v.rgba = pixels_.data();
  return v;
}

}  // namespace platform
