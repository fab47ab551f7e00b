/*
 * Pins down which of the registered classes a factory builds for a given description, and what
 * happens when there is nothing suitable to pick. Each test fills a fresh registry through
 * RegistryWith, builds a WidgetFactory over it and judges the result by the widget's Name, which
 * also shows a constructor argument, as in A(x). The registry is a local declared before the
 * factory, so it is destroyed after it.
 */
#include "kit/common/impl/DefaultFactoryBase.h"

#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "tests/kit/common/Widgets.h"

namespace {

using namespace widgets;
using Oskavel::Common::ArgumentNullError;
using Oskavel::Common::KeyNotFoundError;
using Oskavel::Common::ObjectList;

// A widget that received this argument reports "A(x)", one built without it reports "A", so the
// name tells whether the parameters arrived.
const ObjectList kArgs = std::vector<std::any>{std::string("x")};
const ObjectList kNoList = std::nullopt;

TEST(DefaultFactoryBaseTest, GetServiceChoosesByTheResolutionRule) {
  struct Case {
    const char* what;
    // The order matters: it is the order of registration, and the first entry that is not the null
    // class wins for "default".
    std::vector<W> registered;
    std::optional<std::string> description;
    ObjectList parameters;
    std::string expected;
  };
  const Case cases[] = {
      // Only the null class: everything gives a fresh null object, built without arguments.
      {"only null, default", {W::Null}, "default", kArgs, "Null"},
      {"only null, empty", {W::Null}, "", kArgs, "Null"},
      {"only null, unregistered word", {W::Null}, "WidgetA", kArgs, "Null"},
      {"only null, no description", {W::Null}, std::nullopt, kArgs, "Null"},
      // "default" and "" pick the first candidate that is not the null class.
      {"null first", {W::Null, W::A}, "default", kArgs, "A(x)"},
      {"null last", {W::A, W::Null}, "default", kArgs, "A(x)"},
      {"null in the middle", {W::B, W::Null, W::A}, "default", kArgs, "B(x)"},
      {"empty is default", {W::Null, W::A}, "", kArgs, "A(x)"},
      {"no parameter list", {W::Null, W::A}, "default", kNoList, "A"},
      // Only the first candidate is tried; if it yields nothing, the null class follows.
      {"first candidate yields nothing", {W::Null, W::Hollow, W::A}, "default", kArgs, "Null"},
      // The null identifier: the null class, still without arguments.
      {"null identifier", {W::Null, W::A}, "nullwidget", kArgs, "Null"},
      // "default" is matched exactly; other words are class names or nothing.
      {"Default in capitals", {W::Null, W::A}, "Default", kArgs, "Null"},
      {"a registered class name", {W::Null, W::A, W::B}, "WidgetB", kArgs, "B(x)"},
      {"an unregistered word", {W::Null, W::A}, "SceneLoader", kArgs, "Null"},
  };
  for (const auto& c : cases) {
    auto registry = RegistryWith(c.registered);
    WidgetFactory factory(*registry);
    auto widget = factory.GetService(c.description, c.parameters);
    // ASSERT rather than EXPECT, because the next line dereferences the widget.
    ASSERT_TRUE(widget) << c.what;
    EXPECT_EQ(widget->Name(), c.expected) << c.what;
  }
}

TEST(DefaultFactoryBaseTest, EveryCallBuildsANewObject) {
  // Runs once with the null class alone and once with a real class to choose, since neither route
  // may hand out a shared instance.
  for (const auto& registered : {std::vector<W>{W::Null}, std::vector<W>{W::Null, W::A}}) {
    auto registry = RegistryWith(registered);
    WidgetFactory factory(*registry);
    auto first = factory.GetService("default", std::nullopt);
    auto second = factory.GetService("default", std::nullopt);
    ASSERT_TRUE(first && second);
    // Both objects are still held here, so they cannot share an address by reuse, and different
    // pointers prove two builds.
    EXPECT_NE(first, second);
  }
}

TEST(DefaultFactoryBaseTest, ChoosingAmongCandidatesNeedsADescription) {
  // Two candidates are needed: with the null class alone a missing description is accepted, as the
  // table above shows.
  auto registry = RegistryWith({W::Null, W::A});
  WidgetFactory factory(*registry);
  try {
    factory.GetService(std::nullopt, std::nullopt);
    FAIL() << "a null description was accepted";
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "description");
  }
}

TEST(DefaultFactoryBaseTest, AMissingNullClassIsReportedWhenItIsNeeded) {
  auto registry = RegistryWith({W::A, W::B});
  WidgetFactory factory(*registry);
  // "default" succeeds without a null class because A comes first; the gap shows only when the
  // null class itself is asked for.
  EXPECT_EQ(factory.GetService("default", std::nullopt)->Name(), "A");
  try {
    factory.GetService("nullwidget", std::nullopt);
    FAIL() << "a missing null class went unnoticed";
  } catch (const KeyNotFoundError& e) {
    EXPECT_STREQ(e.what(), "id : nullwidget");
  }
}

}  // namespace
