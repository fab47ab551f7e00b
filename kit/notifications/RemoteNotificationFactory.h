#pragma once
#include <string>

#include "kit/common/impl/DefaultFactoryBase.h"
#include "kit/notifications/IRemoteNotification.h"
#include "platform/registry/ClassRegistry.h"

namespace Oskavel::Notifications::Api {

// Chooses the remote notification service among the registered IRemoteNotification
// classes; NullRemoteNotificationService is the fallback.
class RemoteNotificationFactory : public Common::Impl::DefaultFactoryBase<IRemoteNotification> {
 public:
  explicit RemoteNotificationFactory(const platform::ClassRegistry& registry = platform::ClassRegistry::Global());

  std::string GetNullIdentifier() const override;

 private:
  std::string _null;
};

}  // namespace Oskavel::Notifications::Api
