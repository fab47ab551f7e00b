/*
 * Shows that a builder works on a single notification throughout: Build hands out that same
 * object, so later builder calls show through earlier results.
 */
#include "kit/notifications/NotificationBuilder.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "kit/common/DuplicateKeyError.h"

namespace {

using Oskavel::Notifications::Api::NotificationBuilder;
using Data = std::map<std::string, std::string>;

TEST(NotificationBuilderTest, BuildGivesTheNotificationItselfSoLaterCallsChangeIt) {
  NotificationBuilder builder;
  auto built = builder.SetTitle("Bedtime").SetText("Pillows ready").Build();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->Title, "Bedtime");
  EXPECT_EQ(built->Text, "Pillows ready");

  builder.SetTitle("Pillow fight!");
  EXPECT_EQ(built->Title, "Pillow fight!");
  EXPECT_EQ(builder.Build(), built);
}

TEST(NotificationBuilderTest, UserDataAppearsWithItsFirstEntryAndRefusesARepeatedKey) {
  NotificationBuilder builder;
  // Built before any data is added, so the checks below also prove that the map appears on the
  // object already handed out.
  auto built = builder.Build();
  EXPECT_FALSE(built->UserData.has_value());

  builder.AddUserData("level", "Spa").AddUserData("coins", "87");
  EXPECT_EQ(built->UserData, (Data{{"coins", "87"}, {"level", "Spa"}}));

  EXPECT_THROW(builder.AddUserData("level", "Dream"), Oskavel::Common::DuplicateKeyError);
  // The refused call must leave the first value, "Spa", in place.
  EXPECT_EQ(built->UserData->at("level"), "Spa");
}

}  // namespace
