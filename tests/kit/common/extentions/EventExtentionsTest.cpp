/*
 * Raises typed and plain event handlers through EventExtentions, with and without a sender, and
 * logs what arrives. A call that names no sender must deliver a null one, and absent handlers are
 * ignored.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/common/extentions/EventExtentions.h"

namespace {

using Oskavel::Common::Extentions::EventArgs;
using Oskavel::Common::Extentions::EventExtentions;
using Oskavel::Common::Extentions::EventHandler;

struct Scored : EventArgs {
  explicit Scored(int points) : points(points) {}
  int points;
};

TEST(EventExtentionsTest, RaisesWithTheGivenSenderOrAnEmptyOne) {
  const std::string sender = "pillow";
  std::string log;
  // Tells senders apart by address: the expected one, none, or some other. The last would mean
  // that Raise passed on a different pointer.
  const EventHandler<Scored> scored = [&](const void* from, const Scored& args) {
    log += (from == &sender ? "pillow:" : from == nullptr ? "none:" : "other:") + std::to_string(args.points) + ";";
  };
  const EventHandler<> plain = [&](const void* from, const EventArgs&) { log += from ? "plain;" : "plain-none;"; };

  EventExtentions::Raise(scored, &sender, Scored(3));
  EventExtentions::Raise(scored, Scored(5));
  EventExtentions::Raise(plain, &sender, EventArgs());
  EventExtentions::Raise(plain, Scored(1));  // derived arguments reach a plain handler
  EXPECT_EQ(log, "pillow:3;none:5;plain;plain-none;");
}

TEST(EventExtentionsTest, AbsentHandlerIsIgnored) {
  const int sender = 0;
  // Covers both forms of Raise, the one with a sender and the one without.
  EXPECT_NO_THROW(EventExtentions::Raise(EventHandler<>(), &sender, EventArgs()));
  EXPECT_NO_THROW(EventExtentions::Raise(EventHandler<Scored>(), Scored(1)));
}

}  // namespace
