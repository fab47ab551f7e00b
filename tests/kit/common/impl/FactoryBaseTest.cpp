/*
 * Covers how a factory collects its candidates from a class registry and how Get turns a
 * description into an object. Building the factory gathers the concrete classes that implement the
 * service under their lower-cased names without the namespace, so name clashes surface there. Get
 * looks the description up in any letter case and builds with the given arguments. The failure
 * tests tell apart a missing description, an unknown name, arguments that fit no constructor and
 * an object that cannot be seen as the service.
 */
#include "kit/common/impl/FactoryBase.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "tests/kit/common/Widgets.h"

namespace {

using namespace widgets;
using Oskavel::Common::ArgumentNullError;
using Oskavel::Common::DuplicateKeyError;
using Oskavel::Common::InvalidCastError;
using Oskavel::Common::KeyNotFoundError;

// The first two are registered as an interface and an abstract class, which implement the service
// but cannot be built; Unrelated can be built but does not implement it. None of the three may
// become a candidate.
struct IFancyWidget : IWidget {};
struct AbstractWidget : IFancyWidget {};
struct Unrelated {};

// Keeps the order in which Types() yields the entries, so a test can check the order as well as
// the names.
std::vector<std::string> Keys(const WidgetFactory& factory) {
  std::vector<std::string> keys;
  for (const auto& [key, type] : factory.Types()) keys.push_back(key);
  return keys;
}

TEST(FactoryBaseTest, CandidatesAreConcreteImplementersKeyedInRegistryOrder) {
  platform::ClassRegistry registry;
  auto& first = registry.AddModule("First");
  registry.Interface<IWidget>(first, "Widgets.IWidget");
  registry.Interface<IFancyWidget, IWidget>(first, "Widgets.IFancyWidget");
  registry.AbstractClass<AbstractWidget, IFancyWidget>(first, "Widgets.AbstractWidget");
  // B goes in before Null and A, so the expected order is neither alphabetical nor null class
  // first and can come only from registration.
  Register(registry, first, W::B);
  auto& second = registry.AddModule("Second");
  registry.Class<Unrelated>(second, "Widgets.Unrelated", platform::Ctor<>{});
  Register(registry, second, W::Null);
  Register(registry, second, W::A);

  WidgetFactory factory(registry);
  EXPECT_EQ(Keys(factory), (std::vector<std::string>{"widgetb", "nullwidget", "widgeta"}));
  EXPECT_EQ(factory.Types().front().second->FullName(), "Widgets.WidgetB");
}

TEST(FactoryBaseTest, TwoCandidatesWithTheSameLowerCasedNameCannotBeLoaded) {
  auto registry = RegistryWith({W::Null, W::A});
  auto& other = registry->AddModule("Other");
  // Module, namespace and C++ type all differ from the first entry, yet "WidgetA" and "Widgeta"
  // both give the key "widgeta".
  registry->Class<WidgetB, IWidget>(other, "Other.Widgeta", platform::Ctor<>{});
  try {
    WidgetFactory factory(*registry);
    FAIL() << "a duplicate key was accepted";
  } catch (const DuplicateKeyError& e) {
    EXPECT_EQ(e.Key(), "widgeta");
  }
}

TEST(FactoryBaseTest, GetFindsTheClassInAnyLetterCase) {
  auto registry = RegistryWith({W::Null, W::A, W::B});
  WidgetFactory factory(*registry);
  for (const char* name : {"WidgetB", "widgetb", "WIDGETB", "wIdGeTb"}) {
    auto widget = factory.Get(std::string(name), std::nullopt);
    ASSERT_TRUE(widget) << name;
    EXPECT_EQ(widget->Name(), "B") << name;
  }
}

TEST(FactoryBaseTest, GetBuildsWithTheGivenObjects) {
  auto registry = RegistryWith({W::Null, W::A});
  WidgetFactory factory(*registry);
  EXPECT_EQ(factory.Get("WidgetA", std::vector<std::any>{std::string("x")})->Name(), "A(x)");
  // An empty list builds without arguments; the next line shows that an argument the class has no
  // constructor for is an error and is not dropped.
  EXPECT_EQ(factory.Get("WidgetA", std::vector<std::any>{})->Name(), "A");
  EXPECT_THROW(factory.Get("NullWidget", std::vector<std::any>{std::string("x")}), platform::ConstructionError);
}

TEST(FactoryBaseTest, GetReportsMissingNamesAndMissingDescriptions) {
  auto registry = RegistryWith({W::Null, W::A});
  WidgetFactory factory(*registry);
  try {
    factory.Get("SceneLoader", std::nullopt);
    FAIL() << "an unregistered name was found";
  } catch (const KeyNotFoundError& e) {
    // The message carries the key that was looked up, so the name appears in lower case.
    EXPECT_STREQ(e.what(), "id : sceneloader");
  }
  try {
    factory.Get(std::nullopt, std::nullopt);
    FAIL() << "a null description was accepted";
  } catch (const ArgumentNullError& e) {
    EXPECT_EQ(e.ParamName(), "description");
  }
}

TEST(FactoryBaseTest, GetGivesNothingWhenConstructionYieldsNothing) {
  auto registry = RegistryWith({W::Null, W::Hollow});
  WidgetFactory factory(*registry);
  // Get passes an empty construction on as a null pointer and does not throw, so its callers have
  // to expect null.
  EXPECT_EQ(factory.Get("HollowWidget", std::nullopt), nullptr);
}

TEST(FactoryBaseTest, AnObjectThatIsNotTheServiceIsACastError) {
  // A class that claims IWidget but cannot be seen as one.
  auto registry = RegistryWith({W::Null});
  // The class is registered as an implementer of IWidget, so it becomes a candidate and is built;
  // the caster then returns null, which makes the step from object to service fail.
  registry->Class<Unrelated>(*registry->Modules().front(), "Widgets.Impostor", platform::Ctor<>{})
      .AddCaster(typeid(IWidget), [](const std::shared_ptr<void>&) { return std::shared_ptr<void>(); });
  WidgetFactory factory(*registry);
  EXPECT_THROW(factory.Get("Impostor", std::nullopt), InvalidCastError);
}

}  // namespace
