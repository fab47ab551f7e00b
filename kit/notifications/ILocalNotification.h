/*
 * Adds posting, scheduling and cancelling to the common notification service contract. Virtual
 * inheritance leaves a class that also implements remote notifications with a single
 * INotificationService base.
 */
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "kit/notifications/INotificationService.h"
#include "kit/notifications/Notification.h"
#include "kit/notifications/NotificationRepeatInterval.h"

namespace Oskavel::Notifications::Api {

// Notifications the device shows by itself. Dates are the device's local date and
// time.
class ILocalNotification : public virtual INotificationService {
 public:
  virtual void CancelNotification(const std::string& notificationID) = 0;
  virtual void CancelAllNotifications() = 0;
  // Nothing is returned, so the caller gets no result to test.
  virtual void PostLocalNotification(const std::shared_ptr<Notification>& notification) = 0;
  // local_seconds carries no time zone, so a system_clock time does not convert to it by itself.
  virtual void ScheduleNotification(std::chrono::local_seconds dateTime,
                                    const std::shared_ptr<Notification>& notification) = 0;
  virtual void ScheduleRepeatingNotification(std::chrono::local_seconds dateTime, NotificationRepeatInterval interval,
                                             const std::shared_ptr<Notification>& notification) = 0;
};

}  // namespace Oskavel::Notifications::Api
