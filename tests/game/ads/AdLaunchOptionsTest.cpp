/*
 * Checks that the four ad ids are read from environment variables and that one set of options can
 * be layered over another. The first test changes the process environment through a helper that
 * restores it when it goes out of scope. The second builds its two layers by hand and needs no
 * environment.
 */
#include "game/ads/AdLaunchOptions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using namespace game;

namespace {

// Sets environment variables for one test and puts the old values back.
class Environment {
 public:
  void Set(const char* name, const char* value) {
    // Just the first Set of a name saves the old value; saving again on a second Set would record
    // the test's own value and restore that.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~Environment() {
    for (auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST(AdLaunchOptionsTest, ReadsTheFourIdsFromTheEnvironmentAndTreatsEmptyAsUnset) {
  Environment env;
  env.Set("SLEEPOVER_AD_APP_ID", "env-app");
  env.Set("SLEEPOVER_AD_BANNER_ID", "");
  env.Set("SLEEPOVER_AD_INTERSTITIAL_ID", nullptr);
  env.Set("SLEEPOVER_AD_REWARDED_ID", "env-video");
  AdLaunchOptions o = AdLaunchOptions::FromEnvironment();
  EXPECT_EQ(o.appId, "env-app");
  EXPECT_EQ(o.bannerId, "");
  EXPECT_EQ(o.interstitialId, "");
  EXPECT_EQ(o.rewardedVideoId, "env-video");
  EXPECT_FALSE(o.showTestSuite);
}

TEST(AdLaunchOptionsTest, LaterLayersWinWhereTheyGiveAnId) {
  AdLaunchOptions env;
  env.appId = "env-app";
  env.bannerId = "env-banner";
  AdLaunchOptions line;
  line.bannerId = "line-banner";
  line.rewardedVideoId = "line-video";
  line.showTestSuite = true;
  AdLaunchOptions o = env.With(line);
  EXPECT_EQ(o.appId, "env-app");
  EXPECT_EQ(o.bannerId, "line-banner");
  EXPECT_EQ(o.interstitialId, "");
  EXPECT_EQ(o.rewardedVideoId, "line-video");
  EXPECT_TRUE(o.showTestSuite);
  // The flag holds in either order: a layer that leaves it false does not switch it off.
  EXPECT_TRUE(line.With(env).showTestSuite);
}

}  // namespace
