#pragma once
#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"

namespace platform {

// What a finished tween calls: the operation `op` on every component of `target` that
// has it (none has it: nothing happens), with `arg` as its one argument when given.
// An absent target means the tweened object itself; an empty op calls nothing.
struct TweenCompletion {
  SceneObject target;
  std::string op;
  std::optional<int> arg;

  static TweenCompletion Call(const SceneObject& target, std::string op) { return {target, std::move(op), {}}; }
  static TweenCompletion Call(const SceneObject& target, std::string op, int arg) {
    return {target, std::move(op), arg};
  }
  explicit operator bool() const { return !op.empty(); }
};

}  // namespace platform
