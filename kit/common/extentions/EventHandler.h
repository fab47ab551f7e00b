#pragma once
#include <functional>

#include "kit/common/extentions/EventArgs.h"

namespace Oskavel::Common::Extentions {

// A standard event handler: the object that raised the event (null when there is none,
// compared by address only) and the event's arguments. EventHandler<> takes plain EventArgs.
template <class TArgs = EventArgs>
using EventHandler = std::function<void(const void* sender, const TArgs& args)>;

}  // namespace Oskavel::Common::Extentions
