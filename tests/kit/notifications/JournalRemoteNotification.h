/*
 * Notes switching and registration as lines starting with "remote" in a journal owned by the
 * caller. Registering records the request and nothing more: an outcome reaches subscribers only
 * when a test raises finishedRegister itself, just as it raises clicks and receptions.
 */
#pragma once
// A remote notification service that notes its calls and lets the test raise its events.
#include <memory>
#include <string>
#include <vector>

#include "kit/common/Event.h"
#include "kit/notifications/IRemoteNotification.h"

namespace notifications_test {

class JournalRemoteNotification : public Oskavel::Notifications::Api::IRemoteNotification {
 public:
  using Notification = Oskavel::Notifications::Api::Notification;

  // The journal is held by reference and must live longer than this object.
  explicit JournalRemoteNotification(std::vector<std::string>& journal) : journal_(journal) {}

  NotificationEventSource& OnNotificationClickedEvent() override { return clicked; }
  NotificationEventSource& OnNotificationReceivedEvent() override { return received; }
  RegisterEventSource& OnFinishedRegister() override { return finishedRegister; }
  bool GetEnabledState() const override { return enabled; }
  void SetEnabledState(bool isEnabled) override {
    enabled = isEnabled;
    journal_.push_back(std::string("remote SetEnabledState ") + (isEnabled ? "true" : "false"));
  }
  void RegisterForRemoteNotifications() override { journal_.push_back("remote RegisterForRemoteNotifications"); }
  // Expected lists compare whole lines, so they must repeat this text letter for letter.
  void UnRegisterForRemoteNotifiations() override { journal_.push_back("remote UnRegisterForRemoteNotifiations"); }

  Oskavel::Common::Event<const std::shared_ptr<Notification>&> clicked, received;
  // The first string is the device token and the second the error, the order in which the
  // handler's log line prints them.
  Oskavel::Common::Event<const std::string&, const std::string&> finishedRegister;
  bool enabled = false;

 private:
  std::vector<std::string>& journal_;
};

}  // namespace notifications_test
