#pragma once
#include <type_traits>

#include "kit/common/extentions/EventHandler.h"

namespace Oskavel::Common::Extentions {

// Raises an event through its handler only if the handler is present.
class EventExtentions {
 public:
  EventExtentions() = delete;

  template <class TArgs>
  static void Raise(const EventHandler<TArgs>& handler, const void* sender, const std::type_identity_t<TArgs>& args) {
    if (handler) handler(sender, args);
  }

  // Without a sender.
  template <class TArgs>
  static void Raise(const EventHandler<TArgs>& handler, const std::type_identity_t<TArgs>& args) {
    Raise(handler, nullptr, args);
  }
};

}  // namespace Oskavel::Common::Extentions
