#pragma once
#include <string>

#include "platform/media/AnimationClip.h"
#include "platform/reflect/FieldCodec.h"

namespace platform {

// An animator's inline clip: the clip file format with a "name".
template <>
struct FieldCodec<AnimationClip> {
  static constexpr const char* kName = "animation clip";
  static void Read(AnimationClip& out, const Json& j, ReadContext& ctx) {
    AnimationClip clip = AnimationClip::FromJson(j, [&ctx](const std::string& n) { return ctx.LoadSprite(n); });
    if (clip.Name().empty()) throw FieldError("an inline clip needs a \"name\"");
    out = std::move(clip);
  }
  static Json Write(const AnimationClip& clip) { return clip.ToJson(); }
};

}  // namespace platform
