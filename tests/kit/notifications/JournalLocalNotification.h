/*
 * Calls that post, schedule, cancel or switch append one line starting with "local" to a journal
 * owned by the caller, and the latest arguments stay in public fields. When the remote counterpart
 * is given the same journal, one list shows the order of calls across both services. Nothing is
 * delivered or scheduled: clicks and receptions happen only when a test raises the public events.
 */
#pragma once
// A local notification service that notes its calls and lets the test raise its events.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "kit/common/Event.h"
#include "kit/notifications/ILocalNotification.h"

namespace notifications_test {

class JournalLocalNotification : public Oskavel::Notifications::Api::ILocalNotification {
 public:
  using Notification = Oskavel::Notifications::Api::Notification;
  using Interval = Oskavel::Notifications::Api::NotificationRepeatInterval;

  // Only a reference is kept, so the journal must outlive this object.
  explicit JournalLocalNotification(std::vector<std::string>& journal) : journal_(journal) {}

  NotificationEventSource& OnNotificationClickedEvent() override { return clicked; }
  NotificationEventSource& OnNotificationReceivedEvent() override { return received; }
  // Reading the state leaves no line, so a query does not disturb an expected list of calls.
  bool GetEnabledState() const override { return enabled; }
  void SetEnabledState(bool isEnabled) override {
    enabled = isEnabled;
    journal_.push_back(std::string("local SetEnabledState ") + (isEnabled ? "true" : "false"));
  }
  void CancelNotification(const std::string& id) override { journal_.push_back("local CancelNotification " + id); }
  void CancelAllNotifications() override { journal_.push_back("local CancelAllNotifications"); }
  void PostLocalNotification(const std::shared_ptr<Notification>& notification) override {
    journal_.push_back("local PostLocalNotification");
    // Keeps the pointer as given, null included, so a test can check that the very same
    // notification arrived.
    last = notification;
  }
  void ScheduleNotification(std::chrono::local_seconds dateTime,
                            const std::shared_ptr<Notification>& notification) override {
    // The line names only the call; the date and notification have to be read from the fields.
    journal_.push_back("local ScheduleNotification");
    lastDate = dateTime;
    last = notification;
  }
  void ScheduleRepeatingNotification(std::chrono::local_seconds dateTime, Interval interval,
                                     const std::shared_ptr<Notification>& notification) override {
    journal_.push_back("local ScheduleRepeatingNotification");
    lastDate = dateTime;
    lastInterval = interval;
    last = notification;
  }

  Oskavel::Common::Event<const std::shared_ptr<Notification>&> clicked, received;
  bool enabled = false;
  std::shared_ptr<Notification> last;
  std::chrono::local_seconds lastDate{};
  // Changes only with a repeating schedule, and clearing the journal does not reset it or the
  // fields above.
  Interval lastInterval = Interval::NONE;

 private:
  std::vector<std::string>& journal_;
};

}  // namespace notifications_test
