/*
 * Fixes the rules of a message event: subscribers run in the order they joined, a callback added
 * twice runs twice, and removal goes by callback equality. The fixture's recorders write name and
 * message into one list, which is read after each raise. The last test leaves the fixture aside
 * and uses one event from several threads at once.
 */
#include "kit/common/Event.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "kit/common/KitCallbacks.h"

namespace {

using Oskavel::Common::MessageCallback;
using Oskavel::Common::MessageEvent;

class EventTest : public ::testing::Test {
 protected:
  // Each call wraps a new lambda, so two recorders with the same name are not equal. A test that
  // wants to unsubscribe one has to keep the callback it subscribed.
  MessageCallback Recorder(const std::string& name) {
    return MessageCallback::Function([this, name](const std::string& m) { heard.push_back(name + ":" + m); });
  }
  std::vector<std::string> RaiseAndTake(const std::string& message) {
    heard.clear();
    event.Raise(message);
    return heard;
  }

  MessageEvent event;
  std::vector<std::string> heard;
};

TEST_F(EventTest, RaisesSubscribersInOrderWithTheMessage) {
  event.Subscribe(Recorder("a"));
  event.Subscribe(Recorder("b"));
  EXPECT_EQ(RaiseAndTake("m"), (std::vector<std::string>{"a:m", "b:m"}));
}

TEST_F(EventTest, TwiceSubscribedRunsTwiceAndUnsubscribeRemovesTheMostRecentOne) {
  auto a = Recorder("a");
  event.Subscribe(a);
  event.Subscribe(Recorder("b"));
  event.Subscribe(a);
  EXPECT_EQ(RaiseAndTake("m"), (std::vector<std::string>{"a:m", "b:m", "a:m"}));
  // The list is a, b, a, and the last a goes, leaving a, b. Removing the first instead would leave
  // b, a.
  event.Unsubscribe(a);
  EXPECT_EQ(RaiseAndTake("m"), (std::vector<std::string>{"a:m", "b:m"}));
  event.Unsubscribe(a);
  EXPECT_EQ(RaiseAndTake("m"), (std::vector<std::string>{"b:m"}));
}

TEST_F(EventTest, UnsubscribingACallbackThatIsNotSubscribedChangesNothing) {
  event.Unsubscribe(Recorder("never"));
  EXPECT_FALSE(event.HasSubscribers());
  auto a = Recorder("a");
  event.Subscribe(a);
  event.Subscribe(Recorder("b"));
  event.Unsubscribe(Recorder("a"));  // an equal-looking lambda, but another callback
  event.Unsubscribe(nullptr);
  EXPECT_EQ(RaiseAndTake("m"), (std::vector<std::string>{"a:m", "b:m"}));
}

TEST_F(EventTest, EmptyCallbacksAreNotSubscribed) {
  event.Subscribe(nullptr);
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_TRUE(RaiseAndTake("m").empty());
}

TEST_F(EventTest, ARaiseCallsTheSubscribersPresentWhenItStarted) {
  auto b = Recorder("b");
  auto c = Recorder("c");
  // During raise 1 this removes b and adds c, yet b still hears "1" and c does not, because the
  // raise keeps to the subscribers it started with. Raise 2 runs a and c; a then adds c once more,
  // so a third raise would call c twice.
  event.Subscribe(MessageCallback::Function([&](const std::string& m) {
    heard.push_back("a:" + m);
    event.Unsubscribe(b);
    event.Subscribe(c);
  }));
  event.Subscribe(b);
  EXPECT_EQ(RaiseAndTake("1"), (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_EQ(RaiseAndTake("2"), (std::vector<std::string>{"a:2", "c:2"}));
}

TEST_F(EventTest, ClearRemovesEverySubscriber) {
  event.Subscribe(Recorder("a"));
  event.Clear();
  EXPECT_FALSE(event.HasSubscribers());
  EXPECT_TRUE(RaiseAndTake("m").empty());
}

// Threads subscribe and unsubscribe while another raises; afterwards exactly the
// subscriptions that were not taken back are present, each once.
TEST(EventConcurrencyTest, SubscriptionsFromManyThreadsAreNotLost) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 300;
  constexpr int kTotal = kThreads * kPerThread;
  MessageEvent event;
  std::array<std::atomic<int>, kTotal> calls{};
  std::vector<MessageCallback> callbacks;
  // All callbacks exist before the threads start, so the workers only read this vector.
  for (int i = 0; i < kTotal; ++i)
    callbacks.push_back(MessageCallback::Function([&calls, i](const std::string&) { ++calls[i]; }));

  // Counts the workers still busy; the raiser goes on until it reaches 0, so raises overlap with
  // the changes to the list.
  std::atomic<int> running{kThreads};
  std::thread raiser([&] {
    while (running.load() > 0) event.Raise("tick");
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t) {
    workers.emplace_back([&, t] {
      for (int k = 0; k < kPerThread; ++k) {
        // Gives each thread its own range, for example 1 * 300 + 5 = 305 for t = 1 and k = 5, so
        // no callback is handled by two workers. Even ones are taken back at once, odd ones stay.
        int i = t * kPerThread + k;
        event.Subscribe(callbacks[i]);
        if (i % 2 == 0) event.Unsubscribe(callbacks[i]);
      }
      --running;
    });
  }
  for (auto& w : workers) w.join();
  raiser.join();

  // How many ticks each callback heard depends on timing, so the counts restart at zero once all
  // threads have been joined.
  for (auto& c : calls) c = 0;
  event.Raise("final");
  int wrong = 0;
  // After one raise an odd index must read 1 and an even one 0. A lost subscription would read 0
  // and a doubled one 2.
  for (int i = 0; i < kTotal; ++i) wrong += calls[i].load() != (i % 2 == 0 ? 0 : 1);
  EXPECT_EQ(wrong, 0);
}

}  // namespace
