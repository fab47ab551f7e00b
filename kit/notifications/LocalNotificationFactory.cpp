/*
 * Ties the generic factory to local notifications by naming the fallback class.
 */
#include "kit/notifications/LocalNotificationFactory.h"

#include "kit/common/TypeName.h"
#include "kit/notifications/NullLocalNotificationService.h"

namespace Oskavel::Notifications::Api {

// KeyOf folds the class name to lower case, because table keys are stored that way and compared
// exactly.
LocalNotificationFactory::LocalNotificationFactory(const platform::ClassRegistry& registry)
    : DefaultFactoryBase(registry), _null(KeyOf(Common::TypeName::SimpleName<NullLocalNotificationService>())) {}

std::string LocalNotificationFactory::GetNullIdentifier() const { return _null; }

}  // namespace Oskavel::Notifications::Api
