/*
 * Defines the contract for NOT, OR, AND and XOR, once per operand type and once for seven types
 * together. Code that needs one type can take IBitwise<T>, and an object implementing IBitwise<>
 * converts to any of its seven bases.
 */
#pragma once
#include <cstdint>

namespace Oskavel::Common::Api {

// IBitwise<T> works on one type; IBitwise<> on all the types the kit supports.
template <class T = void>
class IBitwise;

template <class T>
class IBitwise {
 public:
  virtual ~IBitwise() = default;

  virtual T Not(T value) const = 0;
  virtual T Or(T value1, T value2) const = 0;
  virtual T And(T value1, T value2) const = 0;
  virtual T Xor(T value1, T value2) const = 0;
};

// A concrete class must override 28 functions, four for each of the seven operand types. Both
// operands should have the same type: Or(std::uint8_t, std::int32_t) is ambiguous and does not
// compile, because each argument favours a different overload. A lone std::int16_t passed to Not
// is promoted and picks the std::int32_t overload.
template <>
class IBitwise<void> : public IBitwise<bool>,
                       public IBitwise<std::uint8_t>,
                       public IBitwise<std::int8_t>,
                       public IBitwise<std::int32_t>,
                       public IBitwise<std::uint32_t>,
                       public IBitwise<std::int64_t>,
                       public IBitwise<std::uint64_t> {
 public:
  // Brought together so that overload resolution picks the operand's own type.
  using IBitwise<bool>::Not, IBitwise<std::uint8_t>::Not, IBitwise<std::int8_t>::Not, IBitwise<std::int32_t>::Not,
      IBitwise<std::uint32_t>::Not, IBitwise<std::int64_t>::Not, IBitwise<std::uint64_t>::Not;
  using IBitwise<bool>::Or, IBitwise<std::uint8_t>::Or, IBitwise<std::int8_t>::Or, IBitwise<std::int32_t>::Or,
      IBitwise<std::uint32_t>::Or, IBitwise<std::int64_t>::Or, IBitwise<std::uint64_t>::Or;
  using IBitwise<bool>::And, IBitwise<std::uint8_t>::And, IBitwise<std::int8_t>::And, IBitwise<std::int32_t>::And,
      IBitwise<std::uint32_t>::And, IBitwise<std::int64_t>::And, IBitwise<std::uint64_t>::And;
  using IBitwise<bool>::Xor, IBitwise<std::uint8_t>::Xor, IBitwise<std::int8_t>::Xor, IBitwise<std::int32_t>::Xor,
      IBitwise<std::uint32_t>::Xor, IBitwise<std::int64_t>::Xor, IBitwise<std::uint64_t>::Xor;
};

}  // namespace Oskavel::Common::Api
