#pragma once
#include <memory>
#include <string>

#include "kit/common/Event.h"
#include "kit/notifications/IRemoteNotification.h"

namespace Oskavel::Notifications::Api {

// The remote service used when no other is present: it registers nowhere and is
// never enabled. Subscriptions are kept, but nothing raises its events.
class NullRemoteNotificationService : public IRemoteNotification {
 public:
  NotificationEventSource& OnNotificationClickedEvent() override { return _onNotificationClicked; }
  NotificationEventSource& OnNotificationReceivedEvent() override { return _onNotificationReceived; }
  RegisterEventSource& OnFinishedRegister() override { return _onFinishedRegister; }
  // False, whatever was set.
  bool GetEnabledState() const override;
  void SetEnabledState(bool isEnabled) override;
  void RegisterForRemoteNotifications() override;
  void UnRegisterForRemoteNotifiations() override;

 private:
  Common::Event<const std::shared_ptr<Notification>&> _onNotificationClicked;
  Common::Event<const std::shared_ptr<Notification>&> _onNotificationReceived;
  Common::Event<const std::string&, const std::string&> _onFinishedRegister;
};

}  // namespace Oskavel::Notifications::Api
