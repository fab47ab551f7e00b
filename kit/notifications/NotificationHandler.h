#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "kit/notifications/ILocalNotification.h"
#include "kit/notifications/INotificationHandler.h"
#include "kit/notifications/IRemoteNotification.h"
#include "kit/notifications/Notification.h"
#include "kit/notifications/NotificationBuilder.h"
#include "kit/notifications/NotificationRepeatInterval.h"

namespace Oskavel::Notifications::Api {

// Keeps the player's notification switch in the stored settings, pushes it to the
// local and the remote service, and forwards local notifications whatever the
// switch says. Events of the services are written to the log.
//
// Either service may be absent; calls meant for an absent service are skipped.
// The stored setting is read and written in the engine current at the call.
class NotificationHandler : public INotificationHandler {
 public:
  // Pushes the stored switch to both services, local first, and subscribes to
  // their events.
  NotificationHandler(std::shared_ptr<ILocalNotification> localNotification,
                      std::shared_ptr<IRemoteNotification> remoteNotification);
  // Unsubscribes from the services' events, in the order it subscribed.
  ~NotificationHandler() override;
  NotificationHandler(const NotificationHandler&) = delete;
  NotificationHandler& operator=(const NotificationHandler&) = delete;

  // Stores 1 or 0, then tells the local and then the remote service.
  void SetEnabledState(bool isEnabled) override;
  bool GetEnabledState() const override;
  NotificationBuilder CreateNotification() const override;
  void PostLocalNotification(const std::shared_ptr<Notification>& notification) override;
  void ScheduleNotification(std::chrono::local_seconds dateTime,
                            const std::shared_ptr<Notification>& notification) override;
  void ScheduleRepeatingNotification(std::chrono::local_seconds dateTime, NotificationRepeatInterval interval,
                                     const std::shared_ptr<Notification>& notification) override;
  void CancelNotification(const std::string& notificationID) override;
  void CancelAllNotifications() override;

 private:
  static constexpr const char* _isEnabledPrefKey = "Notification_Manager_Enabled";
  static constexpr int _defaultEnabledState = 1;

  void PushEnabledState(bool isEnabled);

  void OnRemoteFinishedRegister(const std::string& deviceToken, const std::string& error);
  void OnRemoteNotificationClicked(const std::shared_ptr<Notification>& notification);
  void OnRemoteNotificationReceived(const std::shared_ptr<Notification>& notification);
  void OnLocalNotificationClicked(const std::shared_ptr<Notification>& notification);
  void OnLocalNotificationReceived(const std::shared_ptr<Notification>& notification);

  const std::shared_ptr<ILocalNotification> _localNotificationService;
  const std::shared_ptr<IRemoteNotification> _remoteNotificationService;
};

}  // namespace Oskavel::Notifications::Api
