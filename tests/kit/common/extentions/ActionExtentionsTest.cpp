/*
 * Raises callbacks with zero to four parameters, each appending to one shared log, so a single
 * string shows the arguments and the order of the calls. Empty callbacks must be passed over
 * without an error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/common/extentions/ActionExtentions.h"

namespace {

using Oskavel::Common::Extentions::ActionExtentions;

TEST(ActionExtentionsTest, CallsAPresentCallbackWithItsArguments) {
  std::string log;
  ActionExtentions::Raise(std::function<void()>([&] { log += "0;"; }));
  ActionExtentions::Raise(std::function<void(int)>([&](int a) { log += std::to_string(a) + ";"; }), 1);
  ActionExtentions::Raise(std::function<void(int, const std::string&)>(
                              [&](int a, const std::string& b) { log += std::to_string(a) + b + ";"; }),
                          2, "b");
  // The braces form a list of characters, so the log gains "xyz;" and not a sum of character
  // codes.
  ActionExtentions::Raise(std::function<void(char, char, char)>([&](char a, char b, char c) {
                            log += {a, b, c, ';'};
                          }),
                          'x', 'y', 'z');
  ActionExtentions::Raise(std::function<void(int, int, int, int)>(
                              [&](int a, int b, int c, int d) { log += std::to_string(a + b + c + d) + ";"; }),
                          1, 2, 3, 4);
  EXPECT_EQ(log, "0;1;2b;xyz;10;");
}

TEST(ActionExtentionsTest, AbsentCallbackIsIgnored) {
  // Calling an empty std::function throws std::bad_function_call, so Raise has to test the
  // callback before it calls it.
  EXPECT_NO_THROW(ActionExtentions::Raise(std::function<void()>()));
  EXPECT_NO_THROW(ActionExtentions::Raise(std::function<void(int, int, int, int)>(), 1, 2, 3, 4));
}

}  // namespace
