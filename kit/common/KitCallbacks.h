#pragma once
#include <string>

#include "kit/common/Callback.h"
#include "kit/common/Event.h"
#include "kit/common/EventSource.h"

namespace Oskavel::Common {

// The callback and event shapes the kit's services use.
using MessageCallback = Callback<const std::string&>;  // takes the message sent with an event
using NotificationCallback = Callback<>;               // no argument
using MessageEvent = Event<const std::string&>;
using MessageEventSource = EventSource<const std::string&>;

}  // namespace Oskavel::Common
