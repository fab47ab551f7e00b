#include <gtest/gtest.h>

#include "kit/common/extentions/EventArgs.h"

namespace {

using Oskavel::Common::Extentions::EventArgs;

class LevelDone : public EventArgs {
 public:
  explicit LevelDone(int stars) : stars(stars) {}
  int stars;
};

// Handlers of plain arguments can still find out what they were given.
TEST(EventArgsTest, ArgumentsCanBeRecognisedThroughTheBase) {
  const LevelDone done(3);
  const EventArgs& plain = done;
  const auto* recognised = dynamic_cast<const LevelDone*>(&plain);
  ASSERT_NE(recognised, nullptr);
  EXPECT_EQ(recognised->stars, 3);
  EXPECT_EQ(dynamic_cast<const LevelDone*>(&static_cast<const EventArgs&>(EventArgs())), nullptr);
}

}  // namespace
