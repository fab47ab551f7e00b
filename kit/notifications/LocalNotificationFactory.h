#pragma once
#include <string>

#include "kit/common/impl/DefaultFactoryBase.h"
#include "kit/notifications/ILocalNotification.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Notifications::Api {

// Chooses the local notification service among the registered ILocalNotification
// classes; NullLocalNotificationService is the fallback.
class LocalNotificationFactory : public Common::Impl::DefaultFactoryBase<ILocalNotification> {
 public:
  explicit LocalNotificationFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;

 private:
  std::string _null;
};

}  // namespace Oskavel::Notifications::Api
