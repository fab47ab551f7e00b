#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "kit/common/Event.h"
#include "kit/notifications/ILocalNotification.h"

namespace Oskavel::Notifications::Api {

// The local service used when no other is present: it shows nothing and is never
// enabled. Subscriptions are kept, but nothing raises its events.
class NullLocalNotificationService : public ILocalNotification {
 public:
  NotificationEventSource& OnNotificationClickedEvent() override { return _onNotificationClicked; }
  NotificationEventSource& OnNotificationReceivedEvent() override { return _onNotificationReceived; }
  // False, whatever was set.
  bool GetEnabledState() const override;
  void SetEnabledState(bool isEnabled) override;

  void CancelNotification(const std::string& notificationID) override;
  void CancelAllNotifications() override;
  void PostLocalNotification(const std::shared_ptr<Notification>& notification) override;
  void ScheduleNotification(std::chrono::local_seconds dateTime,
                            const std::shared_ptr<Notification>& notification) override;
  void ScheduleRepeatingNotification(std::chrono::local_seconds dateTime, NotificationRepeatInterval interval,
                                     const std::shared_ptr<Notification>& notification) override;

 private:
  Common::Event<const std::shared_ptr<Notification>&> _onNotificationClicked;
  Common::Event<const std::shared_ptr<Notification>&> _onNotificationReceived;
};

}  // namespace Oskavel::Notifications::Api
