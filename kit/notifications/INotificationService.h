#pragma once
#include <memory>

#include "kit/common/Callback.h"
#include "kit/common/EventSource.h"
#include "kit/notifications/Notification.h"

namespace Oskavel::Notifications::Api {

// What local and remote notification services have in common. A notification
// handed over may be absent (null).
class INotificationService {
 public:
  using NotificationCallback = Common::Callback<const std::shared_ptr<Notification>&>;
  using NotificationEventSource = Common::EventSource<const std::shared_ptr<Notification>&>;

  virtual ~INotificationService() = default;

  // The player opened the app from a notification.
  virtual NotificationEventSource& OnNotificationClickedEvent() = 0;
  // A notification arrived while the app was running.
  virtual NotificationEventSource& OnNotificationReceivedEvent() = 0;
  virtual bool GetEnabledState() const = 0;
  virtual void SetEnabledState(bool isEnabled) = 0;
};

}  // namespace Oskavel::Notifications::Api
