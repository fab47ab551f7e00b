#include <gtest/gtest.h>

#include <concepts>
#include <string>

#include "kit/common/api/IBuilder.h"
#include "kit/common/extentions/BuilderExtentions.h"

namespace {

using Oskavel::Common::Api::IBuilder;

class NameBuilder : public IBuilder<std::string> {
 public:
  std::string Build() override { return name; }
  NameBuilder& Named(std::string value) {
    name = std::move(value);
    return *this;
  }
  std::string name;
};

// A typed builder is a builder, so the fluent helpers take it and hand back its own type.
TEST(IBuilderTest, TypedBuilderTakesPartInFluentChains) {
  static_assert(std::derived_from<NameBuilder, IBuilder<>>);
  NameBuilder builder;
  IBuilder<std::string>& built =
      Oskavel::Common::Extentions::BuilderExtentions::When(builder, true, [](NameBuilder& b) {
        b.Named("pillow");
      }).Named("pillow fort");
  EXPECT_EQ(built.Build(), "pillow fort");
}

}  // namespace
