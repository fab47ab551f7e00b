/*
 * Puts creating, sending and cancelling notifications behind one interface. The usual path is
 * CreateNotification, the chained setters of the builder, Build, and then a post or schedule call
 * with the result.
 */
#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "kit/notifications/Notification.h"
#include "kit/notifications/NotificationBuilder.h"
#include "kit/notifications/NotificationRepeatInterval.h"

namespace Oskavel::Notifications::Api {

// What the rest of the program uses for notifications: the player's on/off choice
// and the local notifications.
class INotificationHandler {
 public:
  virtual ~INotificationHandler() = default;

  virtual void SetEnabledState(bool isEnabled) = 0;
  virtual bool GetEnabledState() const = 0;
  // Returned by value, so setters can be chained on the temporary; the built notification outlives
  // the builder through its shared pointer.
  virtual NotificationBuilder CreateNotification() const = 0;
  virtual void PostLocalNotification(const std::shared_ptr<Notification>& notification) = 0;
  virtual void ScheduleNotification(std::chrono::local_seconds dateTime,
                                    const std::shared_ptr<Notification>& notification) = 0;
  // NotificationBridgeBase passes null here when it has no setup, so an implementation must expect
  // that.
  virtual void ScheduleRepeatingNotification(std::chrono::local_seconds dateTime, NotificationRepeatInterval interval,
                                             const std::shared_ptr<Notification>& notification) = 0;
  virtual void CancelNotification(const std::string& notificationID) = 0;
  virtual void CancelAllNotifications() = 0;
};

}  // namespace Oskavel::Notifications::Api
