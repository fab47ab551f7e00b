#pragma once
#include <memory>
#include <string>

#include "platform/assets/ClipAsset.h"

namespace platform {

// A handle to a sound clip asset; empty means "no clip".
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::shared_ptr<const ClipAsset> asset) : asset_(std::move(asset)) {}
  explicit operator bool() const { return asset_ != nullptr; }
  bool operator==(const AudioClip& o) const { return asset_ == o.asset_; }
  const std::string& Name() const;
  double Length() const { return asset_ ? asset_->seconds : 0; }
  const ClipAsset* Asset() const { return asset_.get(); }

 private:
  std::shared_ptr<const ClipAsset> asset_;
};

}  // namespace platform
