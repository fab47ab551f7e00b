#pragma once
#include <memory>
#include <string>

#include "platform/assets/SpriteAsset.h"
#include "platform/math/Vec2.h"

namespace platform {

// A handle to a sprite asset; empty means "no sprite".
class Sprite {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<const SpriteAsset> asset) : asset_(std::move(asset)) {}
  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const Sprite& o) const { return asset_ == o.asset_; }

  const std::string& Name() const;
  int PixelWidth() const { return asset_ ? asset_->width : 0; }
  int PixelHeight() const { return asset_ ? asset_->height : 0; }
  float PixelsPerUnit() const { return asset_ ? asset_->pixelsPerUnit : 200.0f; }
  // Extent in world units: pixel size / pixels per unit.
  Vec2 WorldSize() const { return {PixelWidth() / PixelsPerUnit(), PixelHeight() / PixelsPerUnit()}; }
  // Size on the 1280 x 720 layout (2 pixels per layout unit).
  Vec2 LayoutSize() const { return {PixelWidth() / 2.0f, PixelHeight() / 2.0f}; }
  const SpriteAsset* Asset() const { return asset_.get(); }

 private:
  std::shared_ptr<const SpriteAsset> asset_;
};

}  // namespace platform
