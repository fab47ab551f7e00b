#pragma once
#include "kit/common/EventSource.h"

namespace Oskavel::Common {

// An event as its owner holds it: an ordered list of callbacks (see EventSource)
// that only the owner raises.
template <class... Args>
class Event : public EventSource<Args...> {
 public:
  // Calls the subscribers present at this moment, in subscription order. Callbacks
  // that subscribe or unsubscribe meanwhile take effect from the next raise.
  void Raise(Args... args) const {
    auto subscribers = this->Snapshot();
    if (!subscribers) return;
    for (const auto& handler : *subscribers) handler(args...);
  }

  void Clear() { this->Reset(); }
};

}  // namespace Oskavel::Common
