/*
 * Tests the handler that puts one stored on/off switch in front of a local and a remote
 * notification service. Construction reads the switch and pushes it to both services, local first;
 * SetEnabledState stores the new value and pushes it the same way, while local notifications are
 * passed on whatever the switch says. Both fakes write to the fixture's one journal, which makes
 * the order between them visible. Each test creates its TestEngine before it touches the settings
 * or the handler.
 */
#include "kit/notifications/NotificationHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/StoredSettings.h"
#include "tests/kit/notifications/JournalLocalNotification.h"
#include "tests/kit/notifications/JournalRemoteNotification.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace std::chrono;
using notifications_test::JournalLocalNotification;
using notifications_test::JournalRemoteNotification;
using Oskavel::Notifications::Api::Notification;
using Oskavel::Notifications::Api::NotificationHandler;
using Oskavel::Notifications::Api::NotificationRepeatInterval;
using platform::StoredSettings;
using Strings = std::vector<std::string>;

// The tests read and write the setting directly, so this must stay equal to the key the handler
// uses.
constexpr const char* Key = "Notification_Manager_Enabled";

std::shared_ptr<Notification> Note(const std::string& title, const std::string& text) {
  auto n = std::make_shared<Notification>();
  n->Title = title;
  n->Text = text;
  return n;
}

class NotificationHandlerTest : public ::testing::Test {
 protected:
  // Declared before the two services because they take a reference to it when they are
  // initialised; it is also destroyed after them.
  Strings journal;
  std::shared_ptr<JournalLocalNotification> local = std::make_shared<JournalLocalNotification>(journal);
  std::shared_ptr<JournalRemoteNotification> remote = std::make_shared<JournalRemoteNotification>(journal);
};

TEST_F(NotificationHandlerTest, ConstructionPushesTheStoredSwitchToTheLocalThenTheRemoteService) {
  struct Row {
    const char* what;
    int stored;  // -1: nothing stored
    bool expected;
  };
  const Row rows[] = {{"absent", -1, true}, {"off", 0, false}, {"on", 1, true}, {"other non-zero", 7, true}};
  for (const auto& row : rows) {
    // Every row gets an engine of its own, so that it starts from its own settings and not from
    // those of the row before.
    testing_support::TestEngine engine;
    // The "absent" row skips this, which tests that the switch counts as on when nothing is
    // stored.
    if (row.stored >= 0) StoredSettings::SetInt(Key, row.stored);
    // The services are shared by all rows, so lines left by the previous handler must go first.
    journal.clear();

    NotificationHandler handler(local, remote);

    const std::string state = row.expected ? "true" : "false";
    EXPECT_EQ(journal, (Strings{"local SetEnabledState " + state, "remote SetEnabledState " + state})) << row.what;
    EXPECT_EQ(handler.GetEnabledState(), row.expected) << row.what;
  }
}

TEST_F(NotificationHandlerTest, SetEnabledStateStoresTheSwitchAndTellsBothServices) {
  testing_support::TestEngine engine;
  NotificationHandler handler(local, remote);

  journal.clear();
  handler.SetEnabledState(false);
  // The default of -1 is neither state, so a missing entry cannot be mistaken for a stored 0.
  EXPECT_EQ(StoredSettings::GetInt(Key, -1), 0);
  EXPECT_FALSE(handler.GetEnabledState());
  EXPECT_EQ(journal, (Strings{"local SetEnabledState false", "remote SetEnabledState false"}));

  journal.clear();
  handler.SetEnabledState(true);
  EXPECT_EQ(StoredSettings::GetInt(Key, -1), 1);
  EXPECT_TRUE(handler.GetEnabledState());
  EXPECT_EQ(journal, (Strings{"local SetEnabledState true", "remote SetEnabledState true"}));
}

TEST_F(NotificationHandlerTest, SwitchedOffStaysOffAfterARestart) {
  // The process id keeps test runs that go on at the same time out of each other's directory. It
  // is removed before use, in case an earlier run left something under the same name, and again at
  // the end.
  const auto dataDir = std::filesystem::temp_directory_path() /
                       ("sleepover-notifications-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dataDir);
  platform::EngineOptions options;
  options.dataDir = dataDir;
  {
    testing_support::TestEngine engine(options);
    // The handler is a temporary that ends with this statement, and the engine ends with the
    // block, so only what was written to the data directory can carry the switch over.
    NotificationHandler(local, remote).SetEnabledState(false);
  }
  journal.clear();
  {
    testing_support::TestEngine engine(options);
    // New services stand for a new process; the false they are told can come only from the stored
    // value.
    NotificationHandler handler(std::make_shared<JournalLocalNotification>(journal),
                                std::make_shared<JournalRemoteNotification>(journal));
    EXPECT_EQ(journal, (Strings{"local SetEnabledState false", "remote SetEnabledState false"}));
    EXPECT_FALSE(handler.GetEnabledState());
  }
  std::filesystem::remove_all(dataDir);
}

TEST_F(NotificationHandlerTest, LocalNotificationsGoToTheLocalServiceEvenWhenSwitchedOff) {
  testing_support::TestEngine engine;
  NotificationHandler handler(local, remote);
  handler.SetEnabledState(false);
  journal.clear();
  // 18:00 on 14 March 2025 as a local time without a zone; it is counted in hours and converts to
  // seconds without loss.
  const auto when = local_days{year{2025} / 3 / 14} + hours{18};
  const auto bedtime = Note("Bedtime", "Pillows ready");

  handler.PostLocalNotification(bedtime);
  EXPECT_EQ(local->last, bedtime);
  // A null notification is passed on as it is. The field held bedtime from the call before, so
  // finding null afterwards proves that this call arrived.
  handler.ScheduleNotification(when, nullptr);
  EXPECT_EQ(local->lastDate, when);
  EXPECT_EQ(local->last, nullptr);
  handler.ScheduleRepeatingNotification(when + days{3}, NotificationRepeatInterval::WEEK, bedtime);
  EXPECT_EQ(local->lastDate, when + days{3});
  EXPECT_EQ(local->lastInterval, NotificationRepeatInterval::WEEK);
  EXPECT_EQ(local->last, bedtime);
  handler.CancelNotification("7");
  handler.CancelAllNotifications();

  // One line for each call and none from the remote service, although the switch is off.
  EXPECT_EQ(journal,
            (Strings{"local PostLocalNotification", "local ScheduleNotification", "local ScheduleRepeatingNotification",
                     "local CancelNotification 7", "local CancelAllNotifications"}));
}

TEST_F(NotificationHandlerTest, CreateNotificationGivesANewEmptyNotificationEachTime) {
  testing_support::TestEngine engine;
  NotificationHandler handler(local, remote);
  auto first = handler.CreateNotification().SetTitle("one").Build();
  auto second = handler.CreateNotification().Build();
  // Both notifications are still held, so different pointers mean two objects; the title given to
  // the first must not show up in the second.
  EXPECT_NE(first, second);
  EXPECT_EQ(second->Title, "");
  EXPECT_FALSE(second->UserData);
}

TEST_F(NotificationHandlerTest, ServiceEventsAreLoggedUntilTheHandlerIsGone) {
  testing_support::TestEngine engine;
  // Raises each of the five events once, in the order in which the log lines are expected below.
  // The last one carries no notification, which must be logged as "(none)" and not dereferenced.
  auto raiseAll = [&] {
    remote->finishedRegister.Raise("token-1", "none");
    remote->clicked.Raise(Note("Hi", "remote click"));
    remote->received.Raise(Note("Hello", "World"));
    local->clicked.Raise(Note("Hi", "local click"));
    local->received.Raise(nullptr);
  };
  {
    NotificationHandler handler(local, remote);
    // Taken after construction, so only lines caused by the events are compared.
    const auto mark = platform::Log::Mark();
    raiseAll();
    EXPECT_EQ(platform::Log::LinesSince(mark),
              (Strings{"OnFinishedRegister - Device token : token-1 || error : none",
                       "OnRemoteNotificationClickedEvent - Notification : Hi remote click",
                       "OnRemoteNotificationReceivedEvent - Notification : Hello World",
                       "OnLocalNotificationClickedEvent - Notification : Hi local click",
                       "OnLocalNotificationReceivedEvent - Notification : (none)"}));
  }
  // The services outlive the handler; they must no longer reach it.
  EXPECT_FALSE(remote->finishedRegister.HasSubscribers());
  EXPECT_FALSE(remote->clicked.HasSubscribers());
  EXPECT_FALSE(remote->received.HasSubscribers());
  EXPECT_FALSE(local->clicked.HasSubscribers());
  EXPECT_FALSE(local->received.HasSubscribers());
  const auto mark = platform::Log::Mark();
  // The same events again, now without a listener, must leave the log as it was.
  raiseAll();
  EXPECT_TRUE(platform::Log::LinesSince(mark).empty());
}

TEST_F(NotificationHandlerTest, AnAbsentServiceIsSkipped) {
  testing_support::TestEngine engine;
  // Either service may be null; calls meant for it are skipped and the other one still gets its
  // own.
  NotificationHandler localOnly(local, nullptr);
  journal.clear();
  localOnly.SetEnabledState(false);
  localOnly.PostLocalNotification(nullptr);
  EXPECT_EQ(journal, (Strings{"local SetEnabledState false", "local PostLocalNotification"}));

  NotificationHandler none(nullptr, nullptr);
  none.SetEnabledState(true);
  // With no local service the call has nowhere to go and must simply return.
  none.ScheduleRepeatingNotification(local_days{year{2025} / 1 / 1}, NotificationRepeatInterval::DAY, nullptr);
  none.CancelAllNotifications();
  // The handler before this one stored 0, so a 1 here shows that the switch is saved even without
  // any service to tell.
  EXPECT_EQ(StoredSettings::GetInt(Key, -1), 1);
}

}  // namespace
