#pragma once
#include <string>

#include "kit/notifications/NotificationRepeatInterval.h"

namespace Oskavel::Notifications::Api {

// A notification as it is set up in the editor.
struct NotificationSetup {
  std::string Title;
  std::string Text;
  // The Android status bar's ticker line; nothing copies it into a notification yet.
  std::string AndroidTickerText;
  NotificationRepeatInterval Interval = NotificationRepeatInterval::WEEK;
};

}  // namespace Oskavel::Notifications::Api
