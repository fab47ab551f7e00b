/*
 * Checks AnalyticsHandler by itself, with a journal-writing service passed straight to its
 * constructor. Each report made on the handler has to come out of the service as one journal line
 * with the same arguments. Construction also has a side effect, a scene object that carries the
 * session component, and a null service must be refused before that object exists.
 */
#include "kit/analytics/AnalyticsHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/analytics/AnalyticsBehaviourSession.h"
#include "kit/common/ArgumentNullError.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tests/kit/analytics/JournalAnalyticsService.h"
#include "tests/kit/common/KitJournal.h"
#include "tests/support/TestEngine.h"

namespace {

using kit_test::JournalAnalyticsService;
using kit_test::KitJournal;
using Oskavel::Analytics::Api::AnalyticsBehaviourSession;
using Oskavel::Analytics::Api::AnalyticsHandler;

int SessionObjects() {
  int count = 0;
  for (auto* t : platform::SceneObject::FindObjectsOfType<platform::Transform>(true))
    count += t->Object().Name() == "AnalyticsBehaviourSession";
  return count;
}

// No frame runs here: the session object's first frame would start the kit.
class AnalyticsHandlerTest : public ::testing::Test {
 protected:
  // The journal is one static list for the whole process, so entries from an earlier test would
  // otherwise spoil the check for an empty journal.
  void SetUp() override { KitJournal().clear(); }

  testing_support::TestEngine engine;
  std::shared_ptr<JournalAnalyticsService> service = std::make_shared<JournalAnalyticsService>();
};

TEST_F(AnalyticsHandlerTest, ForwardsEveryReportUnchanged) {
  AnalyticsHandler handler(service);
  EXPECT_EQ(handler.AnalyticsService(), service);

  struct Row {
    std::function<void()> report;
    std::string expected;
  };
  const Row rows[] = {
      {[&] { handler.LogEvent("Launched With Notification", "Local", std::nullopt, 0); },
       "LogEvent Launched With Notification Local <none> 0"},
      {[&] { handler.LogEvent(std::nullopt, "tap", "pillow", -5); }, "LogEvent <none> tap pillow -5"},
      {[&] { handler.LogException("oops", true); }, "LogException oops fatal"},
      {[&] { handler.LogScreen("Home"); }, "LogScreen Home"},
      {[&] { handler.LogScreen(std::nullopt); }, "LogScreen <none>"},
      {[&] { handler.LogSocial("net", "share", std::nullopt); }, "LogSocial net share <none>"},
      {[&] { handler.StartSession(); }, "StartSession"},
      {[&] { handler.StopSession(); }, "StopSession"},
  };
  for (const auto& row : rows) {
    // Clearing for each row makes the comparison with a one-element list prove that the report
    // caused exactly one call.
    KitJournal().clear();
    row.report();
    EXPECT_EQ(KitJournal(), std::vector<std::string>{row.expected});
  }
}

TEST_F(AnalyticsHandlerTest, CreatesOneSessionObjectThatHasNotStartedTheSession) {
  AnalyticsHandler handler(service);

  EXPECT_EQ(SessionObjects(), 1);
  auto object = platform::SceneObject::Find("AnalyticsBehaviourSession");
  ASSERT_TRUE(object);
  EXPECT_TRUE(object.GetComponent<AnalyticsBehaviourSession>());
  EXPECT_TRUE(KitJournal().empty());
}

TEST_F(AnalyticsHandlerTest, WithoutAServiceNothingIsCreated) {
  EXPECT_THROW(AnalyticsHandler(nullptr), Oskavel::Common::ArgumentNullError);
  // The null check has to precede the creation of the object, or the throwing constructor would
  // leave a session object behind with no handler.
  EXPECT_EQ(SessionObjects(), 0);
}

}  // namespace
