#pragma once
#include <concepts>
#include <functional>
#include <utility>

namespace Oskavel::Common::Extentions {

// Calls a callback only if it is present: ActionExtentions::Raise(onDone, level, score).
class ActionExtentions {
 public:
  ActionExtentions() = delete;

  template <class... Parameters, class... Arguments>
  requires std::invocable < const std::function<void(Parameters...)>
  &, Arguments... > static void Raise(const std::function<void(Parameters...)>& action, Arguments&&... arguments) {
    if (action) action(std::forward<Arguments>(arguments)...);
  }
};

}  // namespace Oskavel::Common::Extentions
