/*
 * Works out the fallback's key once, from the class's own name, so renaming
 * NullRemoteNotificationService changes the key without an edit here.
 */
#include "kit/notifications/RemoteNotificationFactory.h"

#include "kit/common/TypeName.h"
#include "kit/notifications/NullRemoteNotificationService.h"

namespace Oskavel::Notifications::Api {

RemoteNotificationFactory::RemoteNotificationFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry), _null(KeyOf(Common::TypeName::SimpleName<NullRemoteNotificationService>())) {}

std::string RemoteNotificationFactory::GetNullIdentifier() const { return _null; }

}  // namespace Oskavel::Notifications::Api
