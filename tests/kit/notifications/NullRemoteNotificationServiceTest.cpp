/*
 * Checks that a remote notification service which stays disabled accepts calls without reporting
 * back. Listeners for clicks, arrivals and finished registration share one counter and are
 * subscribed before registration is requested, so a callback raised during these calls would make
 * it nonzero.
 */
#include "kit/notifications/NullRemoteNotificationService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Oskavel::Notifications::Api::Notification;
using Oskavel::Notifications::Api::NullRemoteNotificationService;
using Heard = NullRemoteNotificationService::NotificationCallback;
using Registered = NullRemoteNotificationService::RegisterCallback;

TEST(NullRemoteNotificationServiceTest, IsNeverEnabledRegistersNowhereAndKeepsSubscriptionsThatNothingRaises) {
  NullRemoteNotificationService service;
  int heard = 0;
  const auto listener = Heard::Function([&heard](const std::shared_ptr<Notification>&) { ++heard; });
  const auto registered = Registered::Function([&heard](const std::string&, const std::string&) { ++heard; });
  service.OnNotificationClickedEvent().Subscribe(listener);
  service.OnNotificationReceivedEvent().Subscribe(listener);
  service.OnFinishedRegister().Subscribe(registered);

  EXPECT_FALSE(service.GetEnabledState());
  service.SetEnabledState(true);
  EXPECT_FALSE(service.GetEnabledState());
  // Registering must not report a result either, which is why the registration listener counts
  // too.
  service.RegisterForRemoteNotifications();
  service.UnRegisterForRemoteNotifiations();

  EXPECT_EQ(heard, 0);
  // The listeners are kept although nothing was raised to them.
  EXPECT_TRUE(service.OnNotificationClickedEvent().HasSubscribers());
  EXPECT_TRUE(service.OnNotificationReceivedEvent().HasSubscribers());
  EXPECT_TRUE(service.OnFinishedRegister().HasSubscribers());
}

}  // namespace
