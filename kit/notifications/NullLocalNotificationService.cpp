/*
 * Accepts every call of the local service interface and drops it, so callers need no special case
 * when there is no real service.
 */
#include "kit/notifications/NullLocalNotificationService.h"

namespace Oskavel::Notifications::Api {

bool NullLocalNotificationService::GetEnabledState() const { return false; }
// The value is not kept here. The player's choice is still remembered, because NotificationHandler
// writes it to the stored settings before pushing it.
void NullLocalNotificationService::SetEnabledState(bool) {}
void NullLocalNotificationService::CancelNotification(const std::string&) {}
void NullLocalNotificationService::CancelAllNotifications() {}
void NullLocalNotificationService::PostLocalNotification(const std::shared_ptr<Notification>&) {}
void NullLocalNotificationService::ScheduleNotification(std::chrono::local_seconds,
                                                        const std::shared_ptr<Notification>&) {}
void NullLocalNotificationService::ScheduleRepeatingNotification(std::chrono::local_seconds, NotificationRepeatInterval,
                                                                 const std::shared_ptr<Notification>&) {}

}  // namespace Oskavel::Notifications::Api
