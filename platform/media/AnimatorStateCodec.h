/*
 * Reads and writes an animator state as a JSON object, refusing unknown keys and states that lack
 * a name or clip.
 */
#pragma once
#include <string>

#include "platform/media/AnimatorState.h"
#include "platform/reflect/FieldCodec.h"

namespace platform {

// {"name": "EyeBlink", "clip": "eye_blink", "loop": true, "next": "Idle", "speed": 1}
template <>
struct FieldCodec<AnimatorState> {
  static constexpr const char* kName = "animator state";
  // Fills a local state and moves it to `out` only after all checks, so a FieldError leaves `out`
  // as it was.
  static void Read(AnimatorState& out, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) throw FieldError("expected a state object, found " + JsonKind(j));
    AnimatorState s;
    for (const auto& [k, v] : j.items()) {
      if (k == "name") FieldCodec<std::string>::Read(s.name, v, ctx);
      else if (k == "clip") FieldCodec<std::string>::Read(s.clip, v, ctx);
      else if (k == "loop") FieldCodec<bool>::Read(s.loop, v, ctx);
      else if (k == "next") {
        // A null `next` means the same as a missing one: no following state.
        if (!v.is_null()) FieldCodec<std::string>::Read(s.next, v, ctx);
      } else if (k == "speed") FieldCodec<float>::Read(s.speed, v, ctx);
      else throw FieldError("unknown key '" + k + "' in a state");
    }
    if (s.name.empty()) throw FieldError("a state needs a \"name\"");
    if (s.clip.empty()) throw FieldError("state '" + s.name + "' needs a \"clip\"");
    out = std::move(s);
  }
  static Json Write(const AnimatorState& s) {
    Json j{{"name", s.name}, {"clip", s.clip}, {"loop", s.loop}, {"speed", s.speed}};
    // Left out when empty, which Read turns back into an empty `next`.
    if (!s.next.empty()) j["next"] = s.next;
    return j;
  }
};

}  // namespace platform
