#pragma once
// Starts the kit, on its next first read, from a registry in which journal doubles
// come before the kit's own classes, so that each factory's "default" gives the
// double: analytics and both notification services report to the kit journal.
// Resets the manager on both ends of its life.
#include "kit/RegisterKitClasses.h"
#include "kit/analytics/IAnalyticsService.h"
#include "kit/common/OskavelManager.h"
#include "kit/notifications/ILocalNotification.h"
#include "kit/notifications/IRemoteNotification.h"
#include "platform/registry/ClassRegistry.h"
#include "tests/kit/analytics/JournalAnalyticsService.h"
#include "tests/kit/common/KitJournal.h"
#include "tests/kit/notifications/JournalLocalNotification.h"
#include "tests/kit/notifications/JournalRemoteNotification.h"

namespace kit_test {

class KitJournalLocalNotification : public notifications_test::JournalLocalNotification {
 public:
  KitJournalLocalNotification() : JournalLocalNotification(KitJournal()) {}
};

class KitJournalRemoteNotification : public notifications_test::JournalRemoteNotification {
 public:
  KitJournalRemoteNotification() : JournalRemoteNotification(KitJournal()) {}
};

class SpiedKit {
 public:
  SpiedKit() {
    using namespace Oskavel::Notifications::Api;
    auto& m = registry.AddModule("Test.Spies");
    registry.Class<JournalAnalyticsService, Oskavel::Analytics::Api::IAnalyticsService>(m,
                                                                                        "Test.JournalAnalyticsService",
                                                                                        platform::Ctor<>{});
    registry.Class<KitJournalLocalNotification, ILocalNotification>(m, "Test.KitJournalLocalNotification",
                                                                    platform::Ctor<>{});
    registry.Class<KitJournalRemoteNotification, IRemoteNotification>(m, "Test.KitJournalRemoteNotification",
                                                                      platform::Ctor<>{});
    Oskavel::RegisterKitClasses(registry);
    KitJournal().clear();
    Oskavel::OskavelManager::ResetForTests(&registry);
  }
  ~SpiedKit() { Oskavel::OskavelManager::ResetForTests(); }
  SpiedKit(const SpiedKit&) = delete;
  SpiedKit& operator=(const SpiedKit&) = delete;

  platform::ClassRegistry registry;
};

}  // namespace kit_test
