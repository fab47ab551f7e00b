#pragma once
#include <memory>

#include "kit/notifications/INotificationHandler.h"
#include "kit/notifications/NotificationSetup.h"
#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
}

namespace Oskavel::Notifications::Api {

// Connects the notification handler to the game: on the very first start it schedules
// a reminder that comes back every RepeatableNotification.Interval from three days on.
// It lives for the run once its scene has started.
class NotificationBridgeBase : public platform::Component {
 public:
  static constexpr const char* FirstLaunchedKey = "FIRST_LAUNCHED_KEY";
  static constexpr const char* DefaultTitle = "Time to have some fun?";
  static constexpr const char* DefaultText = "Play now!";

  static void Reflect(platform::TypeBuilder<NotificationBridgeBase>& t);
  NotificationBridgeBase() { Reset(); }

  void Start() override;
  // No setup gives no notification.
  virtual std::shared_ptr<Notification> CreateNotification(const std::shared_ptr<NotificationSetup>& setup);
  // The default reminder, as a fresh component has it.
  virtual void Reset();

  std::shared_ptr<NotificationSetup> RepeatableNotification;
  // Real notification services would raise these; nothing here does.
  platform::SceneEvent OnLaunchedWithLocalNotification;
  platform::SceneEvent OnLaunchedWithRemoteNotification;

 protected:
  std::shared_ptr<INotificationHandler> _notificationHandler;
};

}  // namespace Oskavel::Notifications::Api
