/*
 * Joins two flows that meet only in this object. Downwards, the player's choice goes from the
 * stored settings through PushEnabledState into both services, once at construction and again on
 * each SetEnabledState, while post, schedule and cancel calls go to the local service alone.
 * Upwards, the services call the private On... methods through bindings made in the constructor,
 * and these only write to the log. The bindings hold a plain pointer to the handler, so the
 * constructor and destructor must name the same set of events.
 */
#include "kit/notifications/NotificationHandler.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/settings/StoredSettings.h"

namespace Oskavel::Notifications::Api {

namespace {

using Handler = NotificationHandler;
using Callback = INotificationService::NotificationCallback;
using RegisterCallback = IRemoteNotification::RegisterCallback;

// The services may hand over an absent notification.
std::string Describe(const std::shared_ptr<Notification>& notification) {
  // Without this check an event that carries no notification would dereference null in the log
  // handlers below.
  if (!notification) return "(none)";
  // Title "Hi" and text "there" give "Hi there"; an empty title still leaves the leading space.
  return notification->Title + " " + notification->Text;
}

}  // namespace

// Both pointers are shared, so a service can live on after the handler is gone.
NotificationHandler::NotificationHandler(std::shared_ptr<ILocalNotification> localNotification,
                                         std::shared_ptr<IRemoteNotification> remoteNotification)
    : _localNotificationService(std::move(localNotification)),
      _remoteNotificationService(std::move(remoteNotification)) {
  // The stored choice is pushed before any subscription, so an event that a service raises while
  // it is being switched does not reach this handler. With nothing stored yet, both services are
  // told true.
  PushEnabledState(GetEnabledState());

  if (auto& remote = _remoteNotificationService) {
    remote->OnFinishedRegister().Subscribe(RegisterCallback::Bind<&Handler::OnRemoteFinishedRegister>(this));
    remote->OnNotificationClickedEvent().Subscribe(Callback::Bind<&Handler::OnRemoteNotificationClicked>(this));
    remote->OnNotificationReceivedEvent().Subscribe(Callback::Bind<&Handler::OnRemoteNotificationReceived>(this));
  }
  if (auto& local = _localNotificationService) {
    local->OnNotificationClickedEvent().Subscribe(Callback::Bind<&Handler::OnLocalNotificationClicked>(this));
    local->OnNotificationReceivedEvent().Subscribe(Callback::Bind<&Handler::OnLocalNotificationReceived>(this));
  }
}

// Each Unsubscribe rebuilds the binding from the same method and the same object that the
// constructor used. An event added there needs its counterpart here.
NotificationHandler::~NotificationHandler() {
  // The subscriptions do not keep this handler alive; a service that outlives it
  // must not call into it afterwards.
  if (auto& remote = _remoteNotificationService) {
    remote->OnFinishedRegister().Unsubscribe(RegisterCallback::Bind<&Handler::OnRemoteFinishedRegister>(this));
    remote->OnNotificationClickedEvent().Unsubscribe(Callback::Bind<&Handler::OnRemoteNotificationClicked>(this));
    remote->OnNotificationReceivedEvent().Unsubscribe(Callback::Bind<&Handler::OnRemoteNotificationReceived>(this));
  }
  if (auto& local = _localNotificationService) {
    local->OnNotificationClickedEvent().Unsubscribe(Callback::Bind<&Handler::OnLocalNotificationClicked>(this));
    local->OnNotificationReceivedEvent().Unsubscribe(Callback::Bind<&Handler::OnLocalNotificationReceived>(this));
  }
}

void NotificationHandler::SetEnabledState(bool isEnabled) {
  // The setting is written before the services are told, so a callback that reads GetEnabledState
  // during the push already sees the new value.
  platform::StoredSettings::SetInt(_isEnabledPrefKey, isEnabled ? 1 : 0);
  PushEnabledState(isEnabled);
}

// The answer comes from the stored settings, not from the services, so it holds even with no
// service present. A missing key falls back to 1 and reads as on; any stored value other than 0
// reads as on too.
bool NotificationHandler::GetEnabledState() const {
  return platform::StoredSettings::GetInt(_isEnabledPrefKey, _defaultEnabledState) != 0;
}

// Each call makes a new builder, so notifications built from separate calls do not share state.
NotificationBuilder NotificationHandler::CreateNotification() const { return NotificationBuilder(); }

void NotificationHandler::PostLocalNotification(const std::shared_ptr<Notification>& notification) {
  if (_localNotificationService) _localNotificationService->PostLocalNotification(notification);
}

// The time is a local_seconds value: whole seconds with no time zone attached. It is handed on as
// given, with no check here for a time in the past.
void NotificationHandler::ScheduleNotification(std::chrono::local_seconds dateTime,
                                               const std::shared_ptr<Notification>& notification) {
  if (_localNotificationService) _localNotificationService->ScheduleNotification(dateTime, notification);
}

void NotificationHandler::ScheduleRepeatingNotification(std::chrono::local_seconds dateTime,
                                                        NotificationRepeatInterval interval,
                                                        const std::shared_ptr<Notification>& notification) {
  if (_localNotificationService)
    _localNotificationService->ScheduleRepeatingNotification(dateTime, interval, notification);
}

// The ID goes to the service as it is; an unknown or empty one is not filtered out here.
void NotificationHandler::CancelNotification(const std::string& notificationID) {
  if (_localNotificationService) _localNotificationService->CancelNotification(notificationID);
}

void NotificationHandler::CancelAllNotifications() {
  if (_localNotificationService) _localNotificationService->CancelAllNotifications();
}

// The null checks are separate, so a missing local service does not keep the remote one from being
// told.
void NotificationHandler::PushEnabledState(bool isEnabled) {
  if (_localNotificationService) _localNotificationService->SetEnabledState(isEnabled);
  if (_remoteNotificationService) _remoteNotificationService->SetEnabledState(isEnabled);
}

// Success and failure both arrive here and are logged in the same form, with the token and the
// error side by side.
void NotificationHandler::OnRemoteFinishedRegister(const std::string& deviceToken, const std::string& error) {
  platform::Log::Write("OnFinishedRegister - Device token : " + deviceToken + " || error : " + error);
}

void NotificationHandler::OnRemoteNotificationClicked(const std::shared_ptr<Notification>& notification) {
  platform::Log::Write("OnRemoteNotificationClickedEvent - Notification : " + Describe(notification));
}

void NotificationHandler::OnRemoteNotificationReceived(const std::shared_ptr<Notification>& notification) {
  platform::Log::Write("OnRemoteNotificationReceivedEvent - Notification : " + Describe(notification));
}

void NotificationHandler::OnLocalNotificationClicked(const std::shared_ptr<Notification>& notification) {
  platform::Log::Write("OnLocalNotificationClickedEvent - Notification : " + Describe(notification));
}

void NotificationHandler::OnLocalNotificationReceived(const std::shared_ptr<Notification>& notification) {
  platform::Log::Write("OnLocalNotificationReceivedEvent - Notification : " + Describe(notification));
}

}  // namespace Oskavel::Notifications::Api
