#pragma once
#include <compare>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

#include "kit/common/api/ICondition.h"
#include "kit/common/api/IEquality.h"

namespace Oskavel::Common::Impl {

// An operator and two operands, compared anew on every Check with the values set then.
template <class T>
requires std::three_way_comparable<T> && std::default_initializable<T> && std::copyable<T>
class Condition : public Api::ICondition {
 public:
  explicit Condition(std::shared_ptr<const Api::IEquality> equality) : _equality(std::move(equality)) {
    // Checked here rather than at the first Check, where the cause would be far away.
    if (!_equality) throw std::invalid_argument("a condition needs an equality to compare with");
  }

  void SetType(Api::EqualityOperator type) { _type = type; }
  void SetValue1(T value) { _value1 = std::move(value); }
  void SetValue2(T value) { _value2 = std::move(value); }

  bool Check() const override { return _equality->Check(_type, _value1, _value2); }

 private:
  std::shared_ptr<const Api::IEquality> _equality;
  Api::EqualityOperator _type = Api::EqualityOperator::Equal;
  T _value1{};
  T _value2{};
};

}  // namespace Oskavel::Common::Impl
