/*
 * Calls a plain handler with derived arguments and notes the addresses it receives.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "kit/common/extentions/EventHandler.h"

namespace {

using Oskavel::Common::Extentions::EventArgs;
using Oskavel::Common::Extentions::EventHandler;

struct Tapped : EventArgs {
  int x = 0;
};

TEST(EventHandlerTest, PlainHandlerTakesAnyArgumentsAndSeesTheSender) {
  // Leaving the argument type out must mean EventArgs, not a separate handler type.
  static_assert(std::is_same_v<EventHandler<>, EventHandler<EventArgs>>);
  const int button = 0;
  const void* seenSender = nullptr;
  const EventArgs* seenArgs = nullptr;
  const EventHandler<> handler = [&](const void* sender, const EventArgs& args) {
    seenSender = sender;
    seenArgs = &args;
  };
  const Tapped tapped;
  handler(&button, tapped);
  EXPECT_EQ(seenSender, &button);
  // Equal addresses prove that the arguments came by reference; a copy would lose the derived
  // part.
  EXPECT_EQ(seenArgs, &tapped);
}

}  // namespace
