#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/input/PointerHandler.h"
#include "platform/math/Color.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/render/PixelPicture.h"
#include "platform/scene/Component.h"
#include "platform/services/scratch/ScratchMask.h"

namespace platform {

template <class T>
class TypeBuilder;

// A cover picture over its object's rectangle that a finger rubs away. A round brush
// (brushRadius, in the card's layout units) erases along the path of the finger, only
// while the gate is open: eraseEnabled and, when one is set, the gate function. Every
// change of the erased fraction raises onEraseProgress with it (a float, 0..1).
//
// Rubbing works both ways: a drag on the card itself, and (eraseUnderOtherDrags) a drag
// that began on another object and passes over the card, such as a tool carried by the
// finger. The mask has the cover's pixel size, at most kMaxMaskSide on its longer side.
class ScratchCard : public Component, public PointerHandler, public PixelPicture {
 public:
  static constexpr int kMaxMaskSide = 512;
  static void Reflect(TypeBuilder<ScratchCard>& t);

  void Awake() override;
  void Update() override;
  bool HandlesPointer(PointerEventKind kind) const override;
  void OnPointer(const PointerEvent& e) override;
  View Picture() override;
  Color PictureColor() const override { return color; }
  bool PictureTouchTarget() const override { return raycastTarget; }

  // A new cover picture; the card is whole again.
  void SetCover(const Sprite& sprite);
  const Sprite& Cover() const { return cover; }
  // The whole cover back, progress 0.
  void ResetCover();
  // Erasing also waits for this to say yes (the game connects its scratch flag here).
  void SetGate(std::function<bool()> gate) { gate_ = std::move(gate); }
  bool GateOpen() const;
  float Progress() const { return mask_.ErasedFraction(); }
  const ScratchMask& Mask() const { return mask_; }
  // Erases under the brush moved between two world points, if the gate is open.
  void EraseAlong(const Vec3& fromWorld, const Vec3& toWorld);

  Sprite cover;
  float brushRadius = 30;
  bool eraseEnabled = true;
  bool eraseUnderOtherDrags = true;
  bool raycastTarget = true;
  Color color = Color::White();
  SceneEvent onEraseProgress;

 private:
  void Rebuild();
  void SyncCover();
  void Report(float before);
  bool ToCells(const Vec3& world, Vec2& cell, Vec2& radius) const;

  std::function<bool()> gate_;
  ScratchMask mask_;
  Sprite built_;                                    // the cover the mask and pixels were made for
  std::vector<std::uint8_t> coverPixels_, pixels_;  // RGBA at the mask's size
  std::uint64_t pictureId_ = PixelPicture::NewId();
  std::uint64_t version_ = 1;
  Vec3 last_;            // where the finger was at the previous event of a direct drag
  bool direct_ = false;  // the press under way is on this card
  Vec3 carriedLast_;     // the same for a drag that began elsewhere
  bool carried_ = false;
  bool wholeChanged_ = true;  // new pixels since the picture was last shown
};

}  // namespace platform
