#pragma once
#include <string>

#include "kit/common/Callback.h"
#include "kit/common/EventSource.h"
#include "kit/notifications/INotificationService.h"

namespace Oskavel::Notifications::Api {

// Push notifications.
class IRemoteNotification : public virtual INotificationService {
 public:
  // Takes the device token and an error text (empty when registering worked).
  using RegisterCallback = Common::Callback<const std::string&, const std::string&>;
  using RegisterEventSource = Common::EventSource<const std::string&, const std::string&>;

  virtual RegisterEventSource& OnFinishedRegister() = 0;
  virtual void RegisterForRemoteNotifications() = 0;
  virtual void UnRegisterForRemoteNotifiations() = 0;
};

}  // namespace Oskavel::Notifications::Api
