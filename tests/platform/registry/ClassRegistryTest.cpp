/*
 * Exercises a registry that records modules with their interfaces and classes, and builds objects
 * from loosely typed argument lists. The fixture fills a new registry for each test, bases before
 * the types that derive from them; the tests then look types up by typeid, ask what they implement
 * and construct them.
 */
#include "platform/registry/ClassRegistry.h"

#include <gtest/gtest.h>

namespace {

struct IService {
  virtual ~IService() = default;
  virtual std::string Name() const = 0;
};
struct IFancyService : IService {};
struct BaseService : IFancyService {
  std::string Name() const override { return "base"; }
};
// The name tells which constructor ran: plain after the default one, x7 after the one given x and
// 7.
struct NamedService : BaseService {
  NamedService() = default;
  NamedService(std::string n, int k) : name(std::move(n) + std::to_string(k)) {}
  std::string Name() const override { return name; }
  std::string name = "plain";
};
struct Unrelated {};

class ClassRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& first = registry.AddModule("First");
    registry.Interface<IService>(first, "Test.Api.IService");
    registry.Interface<IFancyService, IService>(first, "Test.Api.IFancyService");
    // C++ could instantiate BaseService; it is this registration that makes Construct throw for
    // it.
    registry.AbstractClass<BaseService, IFancyService>(first, "Test.Impl.BaseService");
    auto& second = registry.AddModule("Second");
    // Only the direct base is named; IService is reached through BaseService and IFancyService.
    registry.Class<NamedService, BaseService>(second, "Test.Impl.NamedService", platform::Ctor<>{},
                                              platform::Ctor<std::string, int>{});
    registry.Class<Unrelated>(second, "Test.Impl.Unrelated", platform::Ctor<>{});
  }
  platform::ClassRegistry registry;
};

TEST_F(ClassRegistryTest, KeepsModulesAndClassesInDeclarationOrder) {
  std::vector<std::string> names;
  for (const auto& m : registry.Modules())
    for (const auto* c : m->Classes()) names.push_back(m->Name() + ":" + c->SimpleName());
  EXPECT_EQ(names, (std::vector<std::string>{"First:IService", "First:IFancyService", "First:BaseService",
                                             "Second:NamedService", "Second:Unrelated"}));
}

TEST_F(ClassRegistryTest, InterfacesAreFoundThroughBasesAndOtherInterfaces) {
  const auto* named = registry.Find(typeid(NamedService));
  ASSERT_NE(named, nullptr);
  EXPECT_TRUE(named->Implements<IService>());
  EXPECT_TRUE(named->Implements<IFancyService>());
  EXPECT_TRUE(named->Implements<BaseService>());
  EXPECT_FALSE(named->Implements<Unrelated>());
  EXPECT_FALSE(named->IsAbstract());
  EXPECT_TRUE(registry.Find(typeid(IService))->IsAbstract());
  EXPECT_TRUE(registry.Find(typeid(BaseService))->IsAbstract());
}

TEST_F(ClassRegistryTest, ConstructsWithTheMatchingConstructor) {
  const auto* named = registry.Find(typeid(NamedService));
  auto plain = named->Construct({}).As<IService>();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Name(), "plain");
  auto built = named->Construct({std::string("x"), 7}).As<IService>();
  EXPECT_EQ(built->Name(), "x7");
  // Unrelated is no base of NamedService, so the conversion gives null.
  EXPECT_EQ(named->Construct({}).As<Unrelated>(), nullptr);
}

TEST_F(ClassRegistryTest, MismatchedArgumentsAndAbstractClassesFailToConstruct) {
  const auto* named = registry.Find(typeid(NamedService));
  // A lone int fits neither the empty list nor the string and int pair; the next call has the
  // right types in the wrong order.
  EXPECT_THROW(named->Construct({7}), platform::ConstructionError);
  EXPECT_THROW(named->Construct({7, std::string("x")}), platform::ConstructionError);
  EXPECT_THROW(registry.Find(typeid(BaseService))->Construct({}), platform::ConstructionError);
}

}  // namespace
