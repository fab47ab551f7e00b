/*
 * Ignores switching and registration alike; since no registration is started, a caller must not
 * wait for OnFinishedRegister.
 */
#include "kit/notifications/NullRemoteNotificationService.h"

namespace Oskavel::Notifications::Api {

bool NullRemoteNotificationService::GetEnabledState() const { return false; }
void NullRemoteNotificationService::SetEnabledState(bool) {}
void NullRemoteNotificationService::RegisterForRemoteNotifications() {}
void NullRemoteNotificationService::UnRegisterForRemoteNotifiations() {}

}  // namespace Oskavel::Notifications::Api
