/*
 * Calls a local notification service that stays disabled and checks that nothing comes of it. One
 * listener, subscribed to both events, counts into a single counter, so one zero at the end covers
 * clicks and arrivals alike. The subscriptions come before the posts, or an event raised during a
 * post would go unheard.
 */
#include "kit/notifications/NullLocalNotificationService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using Oskavel::Notifications::Api::Notification;
using Oskavel::Notifications::Api::NotificationRepeatInterval;
using Oskavel::Notifications::Api::NullLocalNotificationService;
using Heard = NullLocalNotificationService::NotificationCallback;

TEST(NullLocalNotificationServiceTest, IsNeverEnabledAndKeepsSubscriptionsThatNothingRaises) {
  NullLocalNotificationService service;
  int heard = 0;
  const auto listener = Heard::Function([&heard](const std::shared_ptr<Notification>&) { ++heard; });
  service.OnNotificationClickedEvent().Subscribe(listener);
  service.OnNotificationReceivedEvent().Subscribe(listener);

  EXPECT_FALSE(service.GetEnabledState());
  // Switching on is accepted without an error, but the state still reads false.
  service.SetEnabledState(true);
  EXPECT_FALSE(service.GetEnabledState());

  auto note = std::make_shared<Notification>();
  const auto when = std::chrono::local_seconds(std::chrono::seconds(1000));
  service.PostLocalNotification(note);
  // A null notification must pass as quietly as a real one.
  service.PostLocalNotification(nullptr);
  service.ScheduleNotification(when, note);
  service.ScheduleRepeatingNotification(when, NotificationRepeatInterval::WEEK, note);
  service.CancelNotification("1");
  service.CancelAllNotifications();

  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(service.OnNotificationClickedEvent().HasSubscribers());
  EXPECT_TRUE(service.OnNotificationReceivedEvent().HasSubscribers());
}

}  // namespace
