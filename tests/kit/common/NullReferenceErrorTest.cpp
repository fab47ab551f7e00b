#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "kit/common/NullReferenceError.h"
#include "kit/common/impl/ConditionBuilder.h"
#include "kit/common/impl/ConditionResult.h"

namespace {

// Callers that guard against programming errors in general catch std::logic_error.
TEST(NullReferenceErrorTest, IsALogicErrorSayingWhatWasMissing) {
  Oskavel::Common::Impl::ConditionBuilder builder;
  const auto condition = builder.Build();  // Equal over 0 and 0: true
  try {
    Oskavel::Common::Impl::ConditionResult().Result(*condition, nullptr, [] {});
    FAIL() << "no error";
  } catch (const std::logic_error& error) {
    EXPECT_NE(dynamic_cast<const Oskavel::Common::NullReferenceError*>(&error), nullptr);
    EXPECT_NE(std::string(error.what()).find("true"), std::string::npos);
  }
}

}  // namespace
