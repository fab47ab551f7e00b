/*
 * Schedules the first-start reminder. Start fetches the handler, keeps the object alive across
 * scene loads and, while the stored flag is zero, builds a notification from the setup and hands
 * it to the handler. The setup comes from Reset unless something has replaced it.
 */
#include "kit/notifications/NotificationBridgeBase.h"

#include <chrono>

#include "kit/common/OskavelManager.h"
#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/settings/StoredSettings.h"

namespace Oskavel::Notifications::Api {

namespace {

std::chrono::local_seconds LocalNow() {
  const platform::LocalDateTime t = platform::Engine::Current().Clock().Now();
  const std::chrono::year_month_day day{std::chrono::year{t.year}, std::chrono::month{static_cast<unsigned>(t.month)},
                                        std::chrono::day{static_cast<unsigned>(t.day)}};
  // The clock's fields are taken as local time as they stand, with no zone conversion.
  return std::chrono::local_days{day} + std::chrono::hours{t.hour} + std::chrono::minutes{t.minute} +
         std::chrono::seconds{t.second};
}

}  // namespace

void NotificationBridgeBase::Reflect(platform::TypeBuilder<NotificationBridgeBase>& t) {
  t.Field("OnLaunchedWithLocalNotification", &NotificationBridgeBase::OnLaunchedWithLocalNotification)
      .Field("OnLaunchedWithRemoteNotification", &NotificationBridgeBase::OnLaunchedWithRemoteNotification);
}

void NotificationBridgeBase::Start() {
  // Must come before CreateNotification, which returns null without a handler.
  _notificationHandler = OskavelManager::NotificationHandler();
  platform::SceneObject::DontDestroyOnLoad(Object());
  // Later starts leave here, after the handler and the object's lifetime have been set up.
  if (platform::StoredSettings::GetInt(FirstLaunchedKey, 0) != 0) return;
  // Days are added on the local calendar: 30 January 18:00 becomes 2 February 18:00.
  const auto date = LocalNow() + std::chrono::days{3};
  auto notification = CreateNotification(RepeatableNotification);
  const auto interval = RepeatableNotification ? RepeatableNotification->Interval : NotificationRepeatInterval::WEEK;
  if (_notificationHandler) _notificationHandler->ScheduleRepeatingNotification(date, interval, notification);
  // Written last, so an exception while scheduling leaves the flag unset and the next start tries
  // again.
  platform::StoredSettings::SetInt(FirstLaunchedKey, 1);
}

std::shared_ptr<Notification> NotificationBridgeBase::CreateNotification(
    const std::shared_ptr<NotificationSetup>& setup) {
  if (!setup || !_notificationHandler) return nullptr;
  return _notificationHandler->CreateNotification().SetTitle(setup->Title).SetText(setup->Text).Build();
}

void NotificationBridgeBase::Reset() {
  // Allocates a new setup, so another holder of the old one keeps its values.
  RepeatableNotification = std::make_shared<NotificationSetup>(
      NotificationSetup{DefaultTitle, DefaultText, DefaultTitle, NotificationRepeatInterval::WEEK});
}

}  // namespace Oskavel::Notifications::Api
