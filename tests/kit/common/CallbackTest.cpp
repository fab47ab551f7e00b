/*
 * Settles when two callbacks count as equal, what a call reaches, and how long a bound target
 * lives. The listeners write a prefix with each message, so the recorded text shows which function
 * ran. Equality is checked by a table of pairs, the other two rules by calling callbacks and
 * reading what was heard.
 */
#include "kit/common/Callback.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Oskavel::Common::Callback;
using StringCallback = Callback<const std::string&>;

// Both members have the same signature, so for one object only the choice of member can tell two
// callbacks apart.
struct Listener {
  void OnMessage(const std::string& m) { heard.push_back("message " + m); }
  void OnOther(const std::string& m) { heard.push_back("other " + m); }
  std::vector<std::string> heard;
};

struct Base {
  virtual ~Base() = default;
  virtual void On(const std::string& m) { heard.push_back("base " + m); }
  std::vector<std::string> heard;
};
struct Other {
  int padding = 0;
};
// Base is not the first base, so a Derived* and its Base* hold different addresses.
struct Derived : Other, Base {
  void On(const std::string& m) override { heard.push_back("derived " + m); }
};

// Free functions have no object to record into, so they share this list; a test that reads it must
// clear it first.
std::vector<std::string> freeHeard;
void FreeA(const std::string& m) { freeHeard.push_back("A " + m); }
void FreeB(const std::string& m) { freeHeard.push_back("B " + m); }

TEST(CallbackTest, EqualityMeansSameTargetAndSameOperation) {
  Listener x, y;
  auto shared = std::make_shared<Listener>();
  Derived derived;
  // A copy stays equal to its original, but wrapping an identical lambda again gives a different
  // callback. Identity comes from the act of wrapping, not from the text of the lambda.
  auto lambda = StringCallback::Function([](const std::string&) {});
  auto copy = lambda;
  struct Case {
    const char* what;
    StringCallback a, b;
    bool equal;
  };
  // Ownership plays no part in equality: a callback bound through a shared pointer equals one
  // bound through the raw pointer to the same object. Binding to a null object gives an empty
  // callback, equal to a default one.
  const Case cases[] = {
      {"same object, same member", StringCallback::Bind<&Listener::OnMessage>(&x),
       StringCallback::Bind<&Listener::OnMessage>(&x), true},
      {"other object", StringCallback::Bind<&Listener::OnMessage>(&x), StringCallback::Bind<&Listener::OnMessage>(&y),
       false},
      {"other member", StringCallback::Bind<&Listener::OnMessage>(&x), StringCallback::Bind<&Listener::OnOther>(&x),
       false},
      {"owning and plain pointer", StringCallback::Bind<&Listener::OnMessage>(shared),
       StringCallback::Bind<&Listener::OnMessage>(shared.get()), true},
      {"derived and base pointer", StringCallback::Bind<&Base::On>(&derived),
       StringCallback::Bind<&Base::On>(static_cast<Base*>(&derived)), true},
      {"same free function", StringCallback(&FreeA), StringCallback(&FreeA), true},
      {"other free function", StringCallback(&FreeA), StringCallback(&FreeB), false},
      {"copy of a function object", lambda, copy, true},
      {"second wrapping of the same lambda", StringCallback::Function([](const std::string&) {}),
       StringCallback::Function([](const std::string&) {}), false},
      {"two empty callbacks", StringCallback(), StringCallback(nullptr), true},
      {"empty and free function", StringCallback(), StringCallback(&FreeA), false},
      {"bound to no object is empty", StringCallback::Bind<&Listener::OnMessage>(static_cast<Listener*>(nullptr)),
       StringCallback(), true},
  };
  // The row's text is added to a failure, and EXPECT lets the remaining rows run.
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

TEST(CallbackTest, CallsItsTargetWithTheArguments) {
  Listener x;
  Derived derived;
  freeHeard.clear();
  StringCallback::Bind<&Listener::OnOther> (&x)("hi");
  StringCallback::Bind<&Base::On> (&derived)("hi");
  StringCallback{&FreeB}("hi");
  std::string seen;
  StringCallback::Function([&](const std::string& m) { seen = m; })("hi");
  // Calling an empty callback does nothing, unlike an empty std::function, which throws.
  StringCallback()("nobody hears this");

  EXPECT_EQ(x.heard, std::vector<std::string>{"other hi"});
  EXPECT_EQ(derived.heard, std::vector<std::string>{"derived hi"});  // virtual call reaches the override
  EXPECT_EQ(freeHeard, std::vector<std::string>{"B hi"});
  EXPECT_EQ(seen, "hi");
}

TEST(CallbackTest, OwningBindKeepsTheTargetAlive) {
  auto listener = std::make_shared<Listener>();
  // The weak pointer watches without owning, so expired() tells whether the callback still holds
  // the listener.
  std::weak_ptr<Listener> watch = listener;
  auto callback = StringCallback::Bind<&Listener::OnMessage>(listener);
  listener.reset();
  // Must stop the test on failure, because the result of lock() is dereferenced below.
  ASSERT_FALSE(watch.expired());
  callback("still here");
  EXPECT_EQ(watch.lock()->heard, std::vector<std::string>{"message still here"});
  // After the reset above the callback was the only owner, so emptying it destroys the listener.
  callback = nullptr;
  EXPECT_TRUE(watch.expired());
}

}  // namespace
