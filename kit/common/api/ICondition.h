/*
 * Lets callers test a yes/no rule without knowing its type.
 */
#pragma once

namespace Oskavel::Common::Api {

class ICondition {
 public:
  virtual ~ICondition() = default;

  virtual bool Check() const = 0;
};

}  // namespace Oskavel::Common::Api
