/*
 * Checks how the simulation's settings are read from environment variables and how bad ones are
 * dealt with. Values go through a lookup function, so a map can stand in for the real environment.
 * A number that cannot be used is replaced by the field's default and logged. The same rule holds
 * for a configuration filled in by code and passed through Checked.
 */
#include "platform/services/ads/AdSimulationConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "platform/core/Log.h"

using platform::ads::AdSimulationConfig;

namespace {

// Runs the reader on a map; a name that is not in it gives null, as an unset variable would. The
// returned pointers belong to the map's strings, which outlive the call.
AdSimulationConfig Read(const std::map<std::string, std::string>& env) {
  return AdSimulationConfig::FromEnvironment([&](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(AdSimulationConfigTest, DefaultsFillEveryLoadAfterHalfASecondWithFiveSecondVideos) {
  AdSimulationConfig c = Read({});
  EXPECT_EQ(c.fillRate, 1.0);
  EXPECT_EQ(c.latencySeconds, 0.5);
  EXPECT_EQ(c.videoSeconds, 5.0);
  EXPECT_EQ(c.failMessage, "No fill");
}

TEST(AdSimulationConfigTest, ReadsTheEnvironmentAndKeepsDefaultsForBadValues) {
  struct Case {
    const char* variable;
    const char* value;
    // A pointer to member lets one loop check whichever field the variable sets.
    double AdSimulationConfig::*field;
    double expected;
    bool logged;
  };
  // Bad numbers fall back to the default and are not clamped: a fill rate of -0.1 gives 1, not 0.
  // Zero is allowed for fill rate and latency but not for the video's length. Text around the
  // number, as in '1s' or ' 3', spoils the whole value.
  const std::vector<Case> cases = {
      {"SLEEPOVER_AD_FILL_RATE", "0.25", &AdSimulationConfig::fillRate, 0.25, false},
      {"SLEEPOVER_AD_FILL_RATE", "0", &AdSimulationConfig::fillRate, 0, false},
      {"SLEEPOVER_AD_FILL_RATE", "1.5", &AdSimulationConfig::fillRate, 1, true},
      {"SLEEPOVER_AD_FILL_RATE", "-0.1", &AdSimulationConfig::fillRate, 1, true},
      {"SLEEPOVER_AD_FILL_RATE", "half", &AdSimulationConfig::fillRate, 1, true},
      {"SLEEPOVER_AD_FILL_RATE", "nan", &AdSimulationConfig::fillRate, 1, true},
      {"SLEEPOVER_AD_FILL_RATE", "", &AdSimulationConfig::fillRate, 1, false},
      {"SLEEPOVER_AD_LATENCY", "2", &AdSimulationConfig::latencySeconds, 2, false},
      {"SLEEPOVER_AD_LATENCY", "0", &AdSimulationConfig::latencySeconds, 0, false},
      {"SLEEPOVER_AD_LATENCY", "-1", &AdSimulationConfig::latencySeconds, 0.5, true},
      {"SLEEPOVER_AD_LATENCY", "1s", &AdSimulationConfig::latencySeconds, 0.5, true},
      {"SLEEPOVER_AD_LATENCY", "inf", &AdSimulationConfig::latencySeconds, 0.5, true},
      {"SLEEPOVER_AD_VIDEO_SECONDS", "30", &AdSimulationConfig::videoSeconds, 30, false},
      {"SLEEPOVER_AD_VIDEO_SECONDS", "0", &AdSimulationConfig::videoSeconds, 5, true},
      {"SLEEPOVER_AD_VIDEO_SECONDS", " 3", &AdSimulationConfig::videoSeconds, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variable) + "='" + c.value + "'");
    auto mark = platform::Log::Mark();
    AdSimulationConfig config = Read({{c.variable, c.value}});
    EXPECT_EQ(config.*c.field, c.expected);
    auto lines = platform::Log::LinesSince(mark);
    // Must stop the case on a mismatch, because the first line is read below.
    ASSERT_EQ(lines.size(), c.logged ? 1u : 0u);
    if (c.logged) {
      EXPECT_NE(lines[0].find(c.variable), std::string::npos);
    }
  }
}

TEST(AdSimulationConfigTest, FailureMessageComesFromTheEnvironmentUnlessEmpty) {
  EXPECT_EQ(Read({{"SLEEPOVER_AD_FAIL_MESSAGE", "Server busy"}}).failMessage, "Server busy");
  EXPECT_EQ(Read({{"SLEEPOVER_AD_FAIL_MESSAGE", ""}}).failMessage, "No fill");
}

// Checked returns a corrected copy. Three fields are out of range, among them a NaN, and each
// costs one log line; the end card's zero passes through silently.
TEST(AdSimulationConfigTest, CheckedReplacesOutOfRangeValuesWithDefaults) {
  AdSimulationConfig c;
  c.fillRate = 2;
  c.latencySeconds = -1;
  c.videoSeconds = std::nan("");
  c.endCardSeconds = 0;  // allowed: the video closes as the reward comes
  auto mark = platform::Log::Mark();
  AdSimulationConfig checked = c.Checked();
  EXPECT_EQ(checked.fillRate, 1);
  EXPECT_EQ(checked.latencySeconds, 0.5);
  EXPECT_EQ(checked.videoSeconds, 5);
  EXPECT_EQ(checked.endCardSeconds, 0);
  EXPECT_EQ(platform::Log::LinesSince(mark).size(), 3u);
}

}  // namespace
