#pragma once
#include <concepts>
#include <functional>
#include <type_traits>

#include "kit/common/NullReferenceError.h"
#include "kit/common/api/IBuilder.h"
#include "kit/common/api/ICondition.h"

namespace Oskavel::Common::Extentions {

// Branches inside a chain of builder calls:
//   BuilderExtentions::When(builder, isNight, [](auto& b) { b.WithEquality(...); });
class BuilderExtentions {
 public:
  BuilderExtentions() = delete;

  // Calls then(builder) when the condition holds, otherwise otherwise(builder) if given.
  // Throws NullReferenceError when then must be called but is absent.
  template <class TBuilder>
  requires std::derived_from<TBuilder, Api::IBuilder<>>
  static TBuilder& When(TBuilder& builder, bool condition,
                        const std::function<void(std::type_identity_t<TBuilder>&)>& then,
                        const std::function<void(std::type_identity_t<TBuilder>&)>& otherwise = nullptr) {
    if (condition) {
      if (!then) throw NullReferenceError("no branch for a true condition");
      then(builder);
    } else if (otherwise) {
      otherwise(builder);
    }
    return builder;
  }

  // The same, with the condition checked once.
  template <class TBuilder>
  requires std::derived_from<TBuilder, Api::IBuilder<>>
  static TBuilder& When(TBuilder& builder, const Api::ICondition& condition,
                        const std::function<void(std::type_identity_t<TBuilder>&)>& then,
                        const std::function<void(std::type_identity_t<TBuilder>&)>& otherwise = nullptr) {
    return When(builder, condition.Check(), then, otherwise);
  }
};

}  // namespace Oskavel::Common::Extentions
